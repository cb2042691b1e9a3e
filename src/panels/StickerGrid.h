#pragma once

#include "panels/StickerCatalogue.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QWidget>

namespace corvantis {

// The stickers of the catalogue as sections: each category's title, then its
// stickers in as many columns as fit, every column at least the scaled
// column size wide, the scaled column spacing apart. Only the stickers in
// view are drawn, each in the tint. A click on a sticker picks it.
class StickerGrid : public QWidget
{
    Q_OBJECT
public:
    explicit StickerGrid(QWidget *parent = nullptr);

    const QList<StickerCategory> &categories() const { return m_categories; }
    void setCategories(const QList<StickerCategory> &categories);

    QColor tint() const { return m_tint; }
    void setTint(const QColor &tint);

    // Where the sticker is shown, or an empty rectangle.
    QRect cellRect(const QString &assetName) const;
    // Where the category's title is shown, or an empty rectangle.
    QRect headerRect(const QString &label) const;
    int columnCount() const { return m_columns; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    void picked(const QString &assetName);

protected:
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Cell
    {
        QString name;
        QRect rect;
    };
    struct Header
    {
        QString label;
        QRect rect;
    };
    struct Layout
    {
        int columns = 1;
        QList<Header> headers;
        QList<Cell> cells;
        int height = 0;
    };

    Layout layoutFor(int width) const;
    const Cell *cellAt(const QPoint &point) const;

    QList<StickerCategory> m_categories;
    QColor m_tint;
    QList<Header> m_headers;
    QList<Cell> m_cells;
    int m_columns = 1;
};

} // namespace corvantis
