/*
 * Paints a tile from its on, pressed and enabled states. A click leaves m_on alone and only emits
 * the base class's signals; the owner answers with setOn(). Painting goes in layers: the accent
 * fill, the shade of a press, then the symbol or, without one, the text.
 */
#include "inspector/controls/StateButton.h"

#include "inspector/controls/SecondaryText.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/ScaledMetric.h"

#include <QPainter>
#include <QPainterPath>

namespace corvantis {

StateButton::StateButton(QWidget *parent) : QAbstractButton(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    const int side = int(scaledSize(18));
    setIconSize(QSize(side, side));
}

void StateButton::setSymbolName(const QString &symbolName)
{
    m_symbolName = symbolName;
    update();
}

void StateButton::setOn(bool on)
{
    if (m_on == on)
        return;
    m_on = on;
    update();
}

QSize StateButton::sizeHint() const
{
    return QSize(int(scaledSize(50)), int(scaledSize(30)));
}

QSize StateButton::minimumSizeHint() const
{
    return sizeHint();
}

void StateButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(rect());
    if (isDown()) {
        // Scaling works from the origin, so the centre is moved there and back. It applies to all
        // that is drawn afterwards, the label included.
        painter.translate(area.center());
        painter.scale(0.95, 0.95);
        painter.translate(-area.center());
    }
    QPainterPath tile;
    tile.addRoundedRect(area, 8, 8);
    // The active group is named outright, so the accent stays when the button is disabled or its
    // window inactive.
    if (m_on)
        painter.fillPath(tile, palette().color(QPalette::Active, QPalette::Highlight));
    if (isDown())
        painter.fillPath(tile, QColor(0, 0, 0, 26));

    QColor foreground = palette().color(QPalette::Active, QPalette::Text);
    // Tested before m_on, so a tile that is both on and disabled gets the secondary label on the
    // accent fill.
    if (!isEnabled())
        foreground = secondaryTextColor(palette());
    else if (m_on)
        foreground = Qt::white;
    if (!symbolName().isEmpty()) {
        // Made in device pixels to stay sharp: an icon size of 18 at a ratio of 2 asks for 36
        // pixels, drawn into an 18 × 18 target.
        const QSize size = iconSize() * devicePixelRatio();
        QPixmap pixmap = tintedPixmap(symbolName(), size, foreground);
        pixmap.setDevicePixelRatio(devicePixelRatio());
        QRectF target(QPointF(0, 0), QSizeF(iconSize()));
        target.moveCenter(area.center());
        painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
    } else {
        painter.setPen(foreground);
        painter.drawText(area, Qt::AlignCenter, text());
    }
}

} // namespace corvantis
