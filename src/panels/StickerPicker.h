#pragma once

#include "panels/StickerCatalogue.h"

#include <QColor>
#include <QWidget>

class QLabel;
class QLineEdit;
class QScrollArea;

namespace corvantis {

class ColorPickerView;
class DismissButton;
class StickerGrid;

// The sticker catalogue as a popover's content: the title "Sticker" between
// a colour control for the tint and a close button, a search field, and the
// stickers in sections, drawn in the tint. Every opening shows the whole
// catalogue from the top. Tapping a sticker announces it with `picked`; the
// colour control announces each colour chosen with `tintColorEdited` and
// redraws the stickers in it; the close button asks to close with
// `dismissRequested`. The picker itself writes nothing.
class StickerPicker : public QWidget
{
    Q_OBJECT
public:
    using Category = StickerCategory;

    explicit StickerPicker(const QColor &tintColor, QWidget *parent = nullptr);

    QColor tintColor() const { return m_tintColor; }
    const QList<Category> &categories() const;

    QLineEdit *searchField() const { return m_searchField; }
    StickerGrid *grid() const { return m_grid; }
    ColorPickerView *colorPicker() const { return m_colorPicker; }
    DismissButton *dismissButton() const { return m_dismissButton; }

    QSize sizeHint() const override;

signals:
    void picked(const QString &assetName);
    void tintColorEdited(const QColor &color);
    void dismissRequested();

private:
    void setTintColor(const QColor &color);

    QColor m_tintColor;
    ColorPickerView *m_colorPicker;
    DismissButton *m_dismissButton;
    QLineEdit *m_searchField;
    QScrollArea *m_scrollArea;
    StickerGrid *m_grid;
};

} // namespace corvantis
