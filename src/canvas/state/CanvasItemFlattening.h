#pragma once

#include "canvas/state/CanvasItem.h"
#include "model/Geometry.h"

#include <QHash>
#include <QList>
#include <QString>

namespace corvantis {

class DocumentModel;

// The items the canvas would report for the model's document, in canvas
// order: the root topics in document order, each followed depth first by
// its shown descendants; the descendants of a folded topic are left out.
// Frames come from the table by topic identifier (a zero rectangle for a
// topic the table does not name). For tests and benchmarks that need items
// without a canvas view.
QList<CanvasItem> flattenCanvasItems(DocumentModel &model, const QHash<QString, Rect> &frames = {});

} // namespace corvantis
