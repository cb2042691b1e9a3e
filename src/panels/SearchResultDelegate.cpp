/*
 * Draws a search result from the model's text, highlight flag and sticker path, and derives the
 * row height from the font. The layers in paint() build on one another: card fill, press or hover
 * shade, sticker, then the label in the width that is left. The gap between cards is shared
 * between paint(), which leaves it free, and sizeHint(), which adds it.
 */
#include "panels/SearchResultDelegate.h"

#include "panels/SearchResultsModel.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/ScaledMetric.h"

#include <QPainter>
#include <QPainterPath>

namespace corvantis {

namespace {

constexpr double kCornerRadius = 8;
constexpr double kMinimumHeight = 30;
constexpr double kHorizontalPadding = 4;
constexpr double kVerticalPadding = 8;
constexpr double kSpacing = 8;

} // namespace

void SearchResultDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // One pixel stays free above and below, so neighbouring cards are two pixels apart.
    const QRectF card = QRectF(option.rect).adjusted(0, 1, 0, -1);
    QPainterPath shape;
    shape.addRoundedRect(card, kCornerRadius, kCornerRadius);
    const bool highlighted = index.data(SearchResultsModel::IsHighlightedRole).toBool();
    if (highlighted)
        painter->fillPath(shape, option.palette.color(QPalette::Highlight));
    // The shade is translucent black over whatever is there, so a highlighted card keeps its
    // accent. Pressing wins over hovering: alpha 26 instead of 10, out of 255.
    if ((option.state & QStyle::State_Sunken) || (option.state & QStyle::State_MouseOver))
        painter->fillPath(shape, QColor(0, 0, 0, option.state & QStyle::State_Sunken ? 26 : 10));

    // White on the accent fill, whatever the palette's text colour.
    const QColor textColor = highlighted ? QColor(Qt::white) : option.palette.color(QPalette::Text);
    const double padding = scaledSize(kHorizontalPadding);
    QRectF content = card.adjusted(padding + kSpacing / 2, 0, -padding, 0);
    const QString sticker = index.data(SearchResultsModel::StickerPathRole).toString();
    if (!sticker.isEmpty()) {
        // The sticker follows the font: a text height of 15 gives a side of 18, centred on the
        // card.
        const double side = option.fontMetrics.height() * 1.2;
        const QRectF iconRect(content.left(), content.center().y() - side / 2, side, side);
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap pixmap = tintedResourcePixmap(sticker, (iconRect.size() * ratio).toSize(), textColor);
        pixmap.setDevicePixelRatio(ratio);
        painter->drawPixmap(iconRect.topLeft(), pixmap);
        content.setLeft(iconRect.right() + kSpacing);
    }
    painter->setPen(textColor);
    painter->setFont(option.font);
    // Elided only now, because a sticker has already moved the left edge and narrowed the room.
    const QString label = option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, int(content.width()));
    painter->drawText(content, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, label);
    painter->restore();
}

QSize SearchResultDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // Unscaled, a font height of 15 gives 15 + 16 = 31, above the minimum of 30, and the hint
    // becomes 33 with the gap; a height of 12 gives 28, so 30 applies and the hint is 32.
    const double height = std::max(scaledSize(kMinimumHeight),
                                   option.fontMetrics.height() + 2 * scaledSize(kVerticalPadding));
    return QSize(int(scaledSize(50)), int(height) + 2);
}

} // namespace corvantis
