/*
 * Draws a button face in layers: a chequer, the colour over it if there is one, then an outline.
 * setColor() only stores the colour and schedules the repaint.
 */
#include "inspector/controls/ColorWell.h"

#include "platform/widgets/ScaledMetric.h"

#include <QPainter>
#include <QPainterPath>

namespace corvantis {

ColorWell::ColorWell(QWidget *parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ColorWell::setColor(const std::optional<QColor> &color)
{
    m_color = color;
    update();
}

QSize ColorWell::sizeHint() const
{
    // Half as wide again as high, rounded down: a side of 24 gives 36 × 24, a side of 25 gives 37
    // × 25.
    const int side = int(scaledSize(24));
    return QSize(side + side / 2, side);
}

void ColorWell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by one so that the outline is not cut off at the widget's edge.
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath tile;
    tile.addRoundedRect(area, 5, 5);
    painter.setClipPath(tile);
    // A chequer shows through any transparency.
    const int cell = 5;
    for (int y = 0; y < height(); y += cell) {
        for (int x = 0; x < width(); x += cell)
            painter.fillRect(x, y, cell, cell, ((x + y) / cell) % 2 ? QColor(204, 204, 204) : QColor(Qt::white));
    }
    if (m_color)
        painter.fillRect(area, *m_color);
    // The pen straddles the path, so with the clip still set the outer half of the outline would
    // be lost.
    painter.setClipping(false);
    painter.setPen(QPen(palette().color(isDown() ? QPalette::Highlight : QPalette::Mid), 1));
    painter.drawPath(tile);
}

} // namespace corvantis
