#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QLineEdit;

namespace corvantis {

class ColorSwatch;

// The colour typed into the hexadecimal field: six or eight hexadecimal
// digits, with or without a leading "#". Any other text is no colour.
std::optional<QColor> colorFromHexField(const QString &text);

// The grid of template colours with a field for typing a colour as
// hexadecimal text. It starts from the chosen colour it is given; a click on
// a template swatch offers that colour at once and keeps the grid open,
// committing the field (Return) offers what it reads, possibly no colour, and
// asks to close the grid. A value equal to the chosen one by colour text is
// never offered.
class ColorTemplateGridPicker : public QWidget
{
    Q_OBJECT
public:
    explicit ColorTemplateGridPicker(const std::optional<QColor> &selection, QWidget *parent = nullptr);

    // Rows of the grid, top to bottom; the last row is one colour short.
    static const QList<QList<QColor>> &templateColors();

    QList<ColorSwatch *> templateSwatches() const { return m_swatches; }
    ColorSwatch *previewSwatch() const { return m_preview; }
    QLineEdit *hexField() const { return m_hexField; }

signals:
    void selectionEdited(const std::optional<QColor> &selection);
    void dismissRequested();

private:
    void pickTemplate(const QColor &color);
    void commitHexField();
    void offer(const std::optional<QColor> &value);

    std::optional<QColor> m_selection;
    QList<ColorSwatch *> m_swatches;
    ColorSwatch *m_preview;
    QLineEdit *m_hexField;
};

} // namespace corvantis
