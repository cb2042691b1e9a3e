/*
 * Turns SVG drawings from the resources into icons and pixmaps of a single colour. Both lookups by
 * name check the name first and end in the same function, which renders, tints and caches the
 * drawing. A pixmap is made at once in the colour given, whereas an icon only stores the path and
 * renders when Qt asks it to, in the palette colour of that moment. The cache is Qt's global
 * pixmap cache, so this belongs on the GUI thread.
 */
#include "platform/widgets/Icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <utility>

namespace corvantis {

namespace {

// The resource of a name, or an empty text when there is none. Names are
// plain words and dots, so that no name can reach outside the icon folder.
QString resourcePath(const QString &symbolName)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9.]+$"));
    if (!plainName.match(symbolName).hasMatch())
        return {};
    const QString path = QStringLiteral(":/icons/%1.svg").arg(symbolName);
    return QFile::exists(path) ? path : QString();
}

QColor paletteColor(QIcon::Mode mode)
{
    const QPalette palette = QGuiApplication::palette();
    switch (mode) {
    case QIcon::Disabled:
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    case QIcon::Selected:
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    // Hovered icons look like normal ones: both fall through to the active window text colour.
    case QIcon::Normal:
    case QIcon::Active:
        break;
    }
    return palette.color(QPalette::Active, QPalette::WindowText);
}

// Paints a monochrome drawing in the palette colour of the requested mode, read
// at paint time so that a change of appearance shows at the next repaint.
class SymbolIconEngine final : public QIconEngine {
public:
    SymbolIconEngine(QString symbolName, QString path)
        : m_symbolName(std::move(symbolName)), m_path(std::move(path))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatioF();
        // On a display with ratio 2, a 16 by 16 rectangle is rendered at 32 by 32 pixels. Marking
        // the result with the same ratio makes it cover 16 by 16 again, but sharply.
        QPixmap tinted = pixmap(rect.size() * ratio, mode, state);
        tinted.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, tinted);
    }

    // The state is ignored, so a checked icon looks the same as an unchecked one.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        return tintedResourcePixmap(m_path, size, paletteColor(mode));
    }

    QIconEngine *clone() const override { return new SymbolIconEngine(m_symbolName, m_path); }
    QString key() const override { return QStringLiteral("corvantis.symbol"); }
    QString iconName() override { return m_symbolName; }
    // An engine is made only after the resource was found, so it need not check again.
    bool isNull() override { return false; }

private:
    QString m_symbolName;
    QString m_path;
};

} // namespace

QIcon icon(const QString &symbolName)
{
    const QString path = resourcePath(symbolName);
    if (path.isEmpty())
        return {};
    return QIcon(new SymbolIconEngine(symbolName, path));
}

QPixmap tintedPixmap(const QString &symbolName, const QSize &size, const QColor &color)
{
    const QString path = resourcePath(symbolName);
    if (path.isEmpty())
        return {};
    return tintedResourcePixmap(path, size, color);
}

QPixmap tintedResourcePixmap(const QString &resourcePath, const QSize &size, const QColor &color)
{
    if (resourcePath.isEmpty() || size.isEmpty())
        return {};
    // The key must name everything the result depends on, or a lookup would return a pixmap drawn
    // for other values. Opaque red at 32 by 32 ends in "32x32:ffff0000", so alpha counts too.
    const QString cacheKey = QStringLiteral("corvantis-tinted:%1:%2x%3:%4")
                                 .arg(resourcePath)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(color.rgba(), 8, 16);
    QPixmap pixmap;
    if (QPixmapCache::find(cacheKey, &pixmap))
        return pixmap;

    QSvgRenderer renderer(resourcePath);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined memory, and any leftover alpha would be tinted as if it were
    // part of the drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter);
    // The drawing only lends its coverage: every painted pixel takes the colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // Alpha is multiplied, so an edge pixel that is half covered stays half transparent and the
    // outline remains smooth.
    painter.fillRect(image.rect(), color);
    // The painter must let go of the image before it is moved into the pixmap.
    painter.end();

    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(cacheKey, pixmap);
    return pixmap;
}

} // namespace corvantis
