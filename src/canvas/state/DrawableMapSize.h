#pragma once

#include "document/Document.h"
#include "platform/plist/Plist.h"

#include <QString>

#include <optional>

namespace corvantis {

// The most topics a document may hold for its window to draw it in about
// 2 GB. A shown topic of a styled map costs some 2.5 to 3 KB with its share
// of the document, the reading and the canvas; the bound leaves room for
// topics with longer texts.
inline constexpr qsizetype kMaxDrawnTopics = 500000;

// Every topic of the document, folded ones included (they are drawn when
// unfolded), counting at most `limit + 1`.
qsizetype countTopics(const Document &document, qsizetype limit);

// Why a document with more than `maxTopics` topics is not opened.
QString tooManyTopicsToDraw(qsizetype maxTopics = kMaxDrawnTopics);

// Why a document with more than `maxTopics` topics is not opened; nothing
// for one the window can draw.
std::optional<QString> tooLargeToDraw(const Document &document, qsizetype maxTopics = kMaxDrawnTopics);

} // namespace corvantis
