#pragma once

#include "model/Contents.h"
#include "model/Topic.h"

#include <QByteArray>

#include <optional>

namespace corvantis {

namespace plist {
class XmlPlistStream;
}

// The XML text of a body's stored form, written topic by topic rather than
// from its value tree: a large map's tree would cost several times the text a
// save writes. The text is byte for byte that of `toPlist()`, and what cannot
// be written that way cannot be written this way.

// Null when the body cannot be written; `tooLarge` then says whether it was
// for its size.
std::optional<QByteArray> contentsXmlPlist(const Contents &contents, bool *tooLarge = nullptr);

// One topic and its subtree into an open stream; false when the stream refuses it.
bool writeTopicXml(const Topic &topic, plist::XmlPlistStream &stream);

} // namespace corvantis
