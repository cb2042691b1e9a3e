#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace corvantis {

// The largest image file that is taken into a document.
inline constexpr qint64 kMaxImportedImageSize = qint64(64) * 1024 * 1024;

// Whether bytes from outside may become an image file of a document: not
// empty, no larger than kMaxImportedImageSize, and an image the program can
// decode.
bool isImportableImage(const QByteArray &bytes);

} // namespace corvantis
