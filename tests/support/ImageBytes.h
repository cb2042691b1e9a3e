#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace corvantis::testing {

// The bytes of a small image file of one colour, in the given format.
inline QByteArray imageBytes(const QColor &color, const char *format)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline QByteArray pngBytes(const QColor &color) { return imageBytes(color, "PNG"); }

} // namespace corvantis::testing
