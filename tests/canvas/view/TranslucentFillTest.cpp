#include "canvas/view/TranslucentFill.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

using namespace corvantis;

namespace {

// What a translucent fill of `rect` leaves on white at `scale`, antialiased
// and at a fractional offset as the canvas paints; banded or as one fill.
QImage filled(const QRectF &rect, double scale, bool banded)
{
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(13.37, 7.21);
    painter.scale(scale, scale);
    const QColor color = QColor::fromRgbF(0, 0.48, 1, 0.5);
    if (banded)
        fillTranslucentRect(&painter, rect, color);
    else
        painter.fillRect(rect, color);
    return image;
}

int largestChannelDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

} // namespace

// Bands lay down what the one fill would: the box of a selected topic at
// the zoom steps, short and tall, with edges on and between device pixels;
// the transform after the fill is the one before it.
TEST(TranslucentFill, MatchesOneFillAtEveryZoom)
{
    const QRectF rects[] = {{0.3, 0.7, 80.2, 9.9},  {5, 5, 60, 30},         {2.49, 1.13, 97.6, 61.35},
                            {0.1, 0.05, 40, 120.9}, {10.5, 3.25, 20, 0.4}};
    for (const double scale : {0.25, 0.5, 0.75, 1.0, 1.25, 2.0, 3.0}) {
        for (const QRectF &rect : rects) {
            EXPECT_LE(largestChannelDifference(filled(rect, scale, true), filled(rect, scale, false)), 1)
                << scale << " " << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
        }
    }
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.scale(0.5, 0.5);
    const QTransform before = painter.worldTransform();
    fillTranslucentRect(&painter, QRectF(1, 1, 4, 4), QColor::fromRgbF(0, 0, 1, 0.5));
    EXPECT_EQ(painter.worldTransform(), before);
}
