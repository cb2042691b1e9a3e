#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace corvantis {

// Icons for the symbol names the views use ("trash", "square.grid.2x2", …) and
// for the application's template images ("AddChildTopicTemplate", …). All of
// them are monochrome drawings painted in one colour; which names exist is
// decided by the resources compiled in (resources/Resources.cmake).

// The icon of a symbol or template image, painted in the application palette's
// text colour of each mode (disabled and selected included), so it follows a
// light or dark appearance. An unknown name gives a null icon.
QIcon icon(const QString &symbolName);

// The drawing of a symbol or template image at `size` device pixels, every
// opaque pixel painted in `color`. An unknown name or an empty size gives a
// null pixmap.
QPixmap tintedPixmap(const QString &symbolName, const QSize &size, const QColor &color);

// The SVG drawing at `resourcePath` rendered at `size` device pixels, fitted
// with its aspect ratio kept and centred, every opaque pixel painted in
// `color`; cached. A null pixmap for an empty path, an empty size or a file
// that is no drawing.
QPixmap tintedResourcePixmap(const QString &resourcePath, const QSize &size, const QColor &color);

} // namespace corvantis
