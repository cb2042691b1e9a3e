#pragma once

#include "document/Document.h"
#include "model/Topic.h"

#include <QList>
#include <QSet>
#include <QString>

namespace corvantis {

// The shown selected topics of the document that have no selected ancestor,
// in canvas order: each is taken once, with its whole subtree.
QList<Topic> topmostSelectedTopics(const QSet<QString> &selection, const Document &document);

} // namespace corvantis
