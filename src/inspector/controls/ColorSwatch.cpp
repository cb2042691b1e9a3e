/*
 * Paints a fixed-size colour button whose outline shows whether its colour is the current
 * selection, and announces a click only when it is not.
 */
#include "inspector/controls/ColorSwatch.h"

#include "model/ColorText.h"

#include <QPainter>

namespace corvantis {

namespace {
constexpr int kWidth = 37;
constexpr int kHeight = 20;
} // namespace

ColorSwatch::ColorSwatch(const QColor &color, QWidget *parent) : QAbstractButton(parent), m_color(color)
{
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(hexString(color));
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!matches())
            emit picked(m_color);
    });
}

void ColorSwatch::setColor(const QColor &color)
{
    m_color = color;
    setAccessibleName(hexString(color));
    update();
}

void ColorSwatch::setSelection(const std::optional<QColor> &selection)
{
    m_selection = selection;
    update();
}

bool ColorSwatch::matches() const
{
    // Compared by colour text; with no selection nothing matches, so a click is announced.
    return m_selection && hexString(*m_selection) == hexString(m_color);
}

QSize ColorSwatch::sizeHint() const
{
    return QSize(kWidth, kHeight);
}

void ColorSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF area(0, 0, kWidth, kHeight);
    painter.fillRect(area, m_color);
    const bool marked = matches();
    // A pen is centred on its path, so a width of 2 insets the 37 by 20 area by 1 on each side, to
    // 35 by 18, and a width of 1 insets it by 0.5.
    const qreal width = marked ? 2 : 1;
    QColor outline(Qt::white);
    outline.setAlphaF(marked ? 0.8 : 0.2);
    QPen pen(outline, width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The stroke lies wholly inside the rectangle.
    painter.drawRect(area.adjusted(width / 2, width / 2, -width / 2, -width / 2));
}

} // namespace corvantis
