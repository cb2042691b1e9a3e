#pragma once

#include "document/Document.h"

#include <QString>

#include <optional>

namespace corvantis {

// The most topics a document may hold for its window to draw it in about
// 2 GB: a shown topic costs the canvas some 9 KB (its item, its label, its
// place in the item lists and the branch layer) on top of the document's
// own record.
inline constexpr qsizetype kMaxDrawnTopics = 200000;

// Every topic of the document, folded ones included (they are drawn when
// unfolded), counting at most `limit + 1`.
qsizetype countTopics(const Document &document, qsizetype limit);

// Why a document with more than `maxTopics` topics is not opened; nothing
// for one the window can draw.
std::optional<QString> tooLargeToDraw(const Document &document, qsizetype maxTopics = kMaxDrawnTopics);

} // namespace corvantis
