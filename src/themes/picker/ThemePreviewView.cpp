/*
 * Paints a theme's miniature through a one-entry cache: each paint builds a key from what the
 * picture depends on, redraws the image only when that key differs from the kept one, then strokes
 * the outline on top. The setters just store a value and ask for a repaint, so none of them has to
 * clear the cache. The static render() takes the same drawing path without a widget or the cache.
 */
#include "themes/picker/ThemePreviewView.h"

#include "canvas/view/CanvasColors.h"
#include "themes/picker/StoredThemeBackground.h"
#include "themes/picker/ThemePreviewScene.h"

#include <QPainter>

namespace corvantis {

namespace {

constexpr double kSelectedOutlineWidth = 4;
constexpr double kOutlineWidth = 1;

QColor separatorColor()
{
    return QColor(0, 0, 0, 40);
}

QImage renderScene(const Theme &theme, const QSize &size, qreal pixelRatio, const std::optional<QColor> &background,
                   bool redacted)
{
    // The buffer is in device pixels while the painter works in logical units: 100 by 60 at ratio
    // 2 allocates 200 by 120, yet the scene is still laid out at 100 by 60.
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ThemePreviewScene scene;
    if (redacted)
        // A placeholder: a neutral fill alone.
        scene.fill = overWhite(QColor(0, 0, 0, 20));
    else
        scene = themePreviewScene(theme, size, QFontMetricsF(previewCaptionFont()), background);
    paintThemePreview(painter, scene, QRectF(QPointF(0, 0), size));
    return image;
}

} // namespace

ThemePreviewView::ThemePreviewView(const std::optional<Theme> &theme, bool selected, QWidget *parent)
    : QWidget(parent), m_theme(theme), m_selected(selected)
{
}

void ThemePreviewView::setTheme(const std::optional<Theme> &theme)
{
    if (m_theme == theme)
        return;
    m_theme = theme;
    update();
}

void ThemePreviewView::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void ThemePreviewView::setRedacted(bool redacted)
{
    if (m_redacted == redacted)
        return;
    m_redacted = redacted;
    update();
}

QImage ThemePreviewView::render(const Theme &theme, const QSize &size, qreal pixelRatio)
{
    return renderScene(theme, size, pixelRatio, storedThemeBackground(theme.identifier()), false);
}

void ThemePreviewView::paintEvent(QPaintEvent *)
{
    if (!m_theme || width() <= 0 || height() <= 0)
        return;
    // The stored background is read anew at each paint, so a changed one is picked up by the next
    // repaint. Selection is left out of the key because it affects the outline alone.
    CacheKey key{*m_theme, size(), devicePixelRatioF(), storedThemeBackground(m_theme->identifier()), m_redacted};
    if (m_cachedKey != key) {
        m_cachedImage = renderScene(key.theme, key.size, key.pixelRatio, key.storedBackground, key.redacted);
        m_cachedKey = std::move(key);
        ++m_renderCount;
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_cachedImage);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = m_selected ? kSelectedOutlineWidth : kOutlineWidth;
    // A pen straddles its path, so the path moves in by half the width: 2 on each side for the
    // selected width of 4, which keeps the whole stroke inside the widget.
    const QRectF bounds = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    QPen pen(m_selected ? accentColor() : separatorColor(), width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(previewClipPath(bounds));
}

} // namespace corvantis
