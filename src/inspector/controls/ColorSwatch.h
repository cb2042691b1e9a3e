#pragma once

#include <QAbstractButton>
#include <QColor>

#include <optional>

namespace corvantis {

// A clickable rectangle of one colour, marked while the chosen colour has
// the same colour text as its own. A click offers its colour unless it is
// already the chosen one; the owner decides what becomes chosen.
class ColorSwatch : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ColorSwatch(const QColor &color, QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    std::optional<QColor> selection() const { return m_selection; }
    void setSelection(const std::optional<QColor> &selection);

    // The chosen colour has the swatch's colour text.
    bool matches() const;

    QSize sizeHint() const override;

signals:
    void picked(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    std::optional<QColor> m_selection;
};

} // namespace corvantis
