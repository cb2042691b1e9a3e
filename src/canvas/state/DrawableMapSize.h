#pragma once

#include "document/Document.h"
#include "model/Topic.h"

#include <QString>

#include <optional>

namespace corvantis {

// The most topics a document may hold for its window to draw it in about
// 2 GB. A shown topic of a styled map costs some 2.5 to 3 KB with its share
// of the document, the reading and the canvas; the bound leaves room for
// topics with longer texts.
inline constexpr qsizetype kMaxDrawnTopics = 500000;

// How far a subtree reaches: its topics, counting at most `limit + 1`, and
// how many levels it spans (1 for a lone topic), looking no further than
// one level past kMaxTopicDepth.
struct SubtreeSize
{
    qsizetype topics = 0;
    int height = 0;
};
SubtreeSize measureSubtree(const Topic &topic, qsizetype limit = kMaxDrawnTopics);

// Why an edit that gives the document `addedTopics` more topics, and puts a
// topic (new or moved) at `deepestLevel` (roots are at 1), would make a map
// that could not be opened or saved again; nothing when the map it makes
// fits. Every edit that adds topics or depth asks before it changes anything.
std::optional<QString> growthRefusal(const Document &document, qsizetype addedTopics, int deepestLevel,
                                     qsizetype maxTopics = kMaxDrawnTopics);

// Every topic of the document, folded ones included (they are drawn when
// unfolded), counting at most `limit + 1`.
qsizetype countTopics(const Document &document, qsizetype limit);

// Why a document with more than `maxTopics` topics is not opened.
QString tooManyTopicsToDraw(qsizetype maxTopics = kMaxDrawnTopics);

// Why a document with more than `maxTopics` topics is not opened; nothing
// for one the window can draw.
std::optional<QString> tooLargeToDraw(const Document &document, qsizetype maxTopics = kMaxDrawnTopics);

} // namespace corvantis
