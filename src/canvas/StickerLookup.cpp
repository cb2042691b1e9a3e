/*
 * Finds sticker drawings among the application's resources and renders them in one colour. The
 * path from stickerPath goes to tintedSticker, which answers an empty path with a null image.
 */
#include "canvas/StickerLookup.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace corvantis {

QString stickerPath(const QString &name)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9._-]+$"));
    // Single dots pass the pattern, so ".." needs a test of its own; a name such as a/b fails
    // because the pattern has no slash.
    if (name.contains(QStringLiteral("..")) || !plainName.match(name).hasMatch())
        return {};
    const QString path = QStringLiteral(":/stickers/%1.svg").arg(name);
    return QFile::exists(path) ? path : QString();
}

QImage tintedSticker(const QString &path, const QSize &size, const QColor &tint)
{
    if (path.isEmpty() || size.isEmpty())
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter);
    // The drawing is a template: only its coverage counts, in the tint.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // With an opaque tint, a pixel the drawing covers by half ends up at half alpha.
    painter.fillRect(image.rect(), tint);
    painter.end();
    return image;
}

} // namespace corvantis
