#pragma once

#include "canvas/state/CanvasItem.h"
#include "model/Topic.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace corvantis {

// Changes the topic of every item, in canvas order, in one working copy of
// the document, each topic read from that copy just before it is changed (so
// that a selected parent and child both keep their change), and writes the
// copy as one undo step. No step when nothing changed; successive edits with
// the same non-empty merge key become one step. False when nothing changed.
bool editTopics(const QList<CanvasItem> &items, const QString &undoText, const QString &mergeKey,
                const std::function<void(Topic &topic, const CanvasItem &item)> &change);

// The topics the items reach in their document now, in order; items whose
// topic is gone are left out.
QList<Topic> liveTopics(const QList<CanvasItem> &items);

// The key that merges the edits of one gesture on one field.
QString fieldMergeKey(const QString &field, quint64 gesture);

} // namespace corvantis
