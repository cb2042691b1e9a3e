#pragma once

#include <QString>
#include <QtGlobal>

namespace corvantis {

// The program's own clipboard types: the build's type prefix followed by a
// suffix. Each is stored on the clipboard under the format "application/x-"
// followed by the type.
namespace PasteboardType {

// Copied topics: one topic with its subtree.
QString topics();
// The image files named in copied topics, carried beside them.
QString topicImages();
// The topic whose style was copied.
QString topicstyle();
// Named for the sticker picker, which does not use the clipboard.
QString stickerpicker();

// The clipboard format of a type.
QString format(const QString &type);

} // namespace PasteboardType

// The most the program puts on or takes from the clipboard under one of its
// types: a payload over it is neither written nor read.
inline constexpr qsizetype kMaxPasteboardPayloadSize = qsizetype(64) * 1024 * 1024;

} // namespace corvantis
