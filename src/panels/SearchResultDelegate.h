#pragma once

#include <QStyledItemDelegate>

namespace corvantis {

// Paints a search result as an on/off button: the sticker, if any, and the
// label in the text colour, on the accent colour while highlighted and
// darkened while pressed, in a rounded card.
class SearchResultDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace corvantis
