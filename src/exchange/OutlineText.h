#pragma once

#include "document/Document.h"
#include "model/Topic.h"

#include <QList>
#include <QString>

namespace corvantis {

// The topic trees as an indented outline: one line per topic, its depth
// given by leading tabs, then its name (the label when present, even an
// empty one; else the image name; else nothing). A line feed comes before
// each child's line and a carriage return after each tree's last line.
// Tabs and line breaks inside a name are written as spaces, so that a name
// never shifts the outline. Folded children are written like any others.

// Every root of the document; the empty text without contents or topics.
QString exportContentsAsText(const Document &document);
// One topic and its whole subtree, the topic indented by `depth` tabs, with
// no line end after its last line.
QString exportTopicAsText(const Topic &topic, int depth);
// Each topic as a root tree followed by a carriage return.
QString exportTopicsAsText(const QList<Topic> &topics);

} // namespace corvantis
