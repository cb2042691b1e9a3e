#pragma once

#include "document/Document.h"
#include "model/Topic.h"

#include <QList>
#include <QSet>
#include <QString>

namespace corvantis {

class WindowContext;

// The shown selected topics of the document that have no selected ancestor,
// in canvas order: each is taken once, with its whole subtree.
QList<Topic> topmostSelectedTopics(const QSet<QString> &selection, const Document &document);

// The canvas's current selection, once label editing has put what was typed
// into the document; empty without a canvas.
QSet<QString> selectionAfterEditing(WindowContext &context);

} // namespace corvantis
