#pragma once

#include "document/Document.h"
#include "model/Topic.h"

#include <QString>

namespace corvantis {

// The topic trees as an OPML 1.0 document: one outline element per topic,
// nested as the topics are, its text attribute the topic's label (empty
// when absent). Every line end is a single carriage return and nothing is
// indented; each element begins with a line end, and each root element is
// followed by one.
//
// Texts are escaped for a double-quoted attribute: & < > " as entities, and
// carriage returns, line feeds and tabs as character references, so that a
// parser reads them back unchanged. Characters XML cannot carry (other
// control characters, U+FFFE, U+FFFF, unpaired surrogates) are left out.

// The whole document; an empty body without contents or topics.
QString exportContentsAsOPML(const Document &document, const QString &title);
// One topic's element with its descendants, beginning with a carriage return.
QString exportTopicAsOPML(const Topic &topic);

} // namespace corvantis
