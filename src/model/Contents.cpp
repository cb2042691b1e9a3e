/*
 * Encodes, decodes, counts and hashes the body of a map. There are two encoders: toPlist builds
 * the whole value tree, while contentsXmlPlist streams the topics straight to XML, and both have
 * to write the same entries in the same order. storedTopicCount walks the undecoded value tree, so
 * a caller can use it before fromPlist builds any topic.
 */
#include "model/Contents.h"

#include "model/ContentsXml.h"
#include "model/FieldCodec.h"
#include "platform/plist/Plist.h"
#include "platform/plist/XmlPlistWriter.h"

#include <utility>

namespace corvantis {

namespace {
namespace keys {
const QString topics = QStringLiteral("Topics");
// The stored key is the singular word.
const QString relationships = QStringLiteral("Relationship");
const QString tags = QStringLiteral("Tags");
const QString children = QStringLiteral("Children");
} // namespace keys

// A missing list decodes as an empty one.
template <typename R>
bool readList(const plist::Dictionary &dict, const QString &key, std::optional<QList<R>> &out)
{
    if (!fields::readField(dict, key, out))
        return false;
    // Still absent here means the key was missing, since a value of the wrong kind has already
    // returned false.
    if (!out)
        out = QList<R>();
    return true;
}

} // namespace

plist::Value Contents::toPlist() const
{
    using fields::writeField;
    plist::Dictionary dict;
    writeField(dict, keys::topics, topics);
    writeField(dict, keys::relationships, relationships);
    writeField(dict, keys::tags, tags);
    return plist::Value(std::move(dict));
}

std::optional<QByteArray> contentsXmlPlist(const Contents &contents, bool *tooLarge)
{
    using fields::writeField;
    plist::XmlPlistStream stream;
    stream.beginDictionary();
    // An absent list writes no key at all, whereas an empty one writes an empty array, as toPlist
    // does.
    if (contents.topics && stream.key(keys::topics) && stream.beginArray()) {
        for (const Topic &topic : *contents.topics) {
            if (!writeTopicXml(topic, stream))
                break;
        }
        // Reached after a refused topic too: nothing returns early, and finish alone gives the
        // result.
        stream.endArray();
    }
    // Only the topics are streamed; these two lists are still built as values first.
    plist::Dictionary rest;
    writeField(rest, keys::relationships, contents.relationships);
    writeField(rest, keys::tags, contents.tags);
    stream.entries(rest);
    stream.endDictionary();
    return stream.finish(tooLarge);
}

std::optional<Contents> Contents::fromPlist(const plist::Value &value)
{
    const plist::Dictionary *dict = value.asDictionary();
    if (!dict)
        return std::nullopt;
    Contents contents;
    if (!readList(*dict, keys::topics, contents.topics)
        || !readList(*dict, keys::relationships, contents.relationships) || !readList(*dict, keys::tags, contents.tags))
        return std::nullopt;
    return contents;
}

qsizetype Contents::storedTopicCount(const plist::Value &value, qsizetype limit)
{
    const plist::Dictionary *dict = value.asDictionary();
    const plist::Value *roots = dict ? dict->find(keys::topics) : nullptr;
    // A value of the wrong kind counts as 0 rather than as an error; fromPlist is what refuses it.
    if (!roots || !roots->asArray())
        return 0;
    // By hand rather than by recursion, bounded as the stored form is.
    QList<std::pair<const plist::Array *, int>> pending{{roots->asArray(), 1}};
    qsizetype count = 0;
    while (!pending.isEmpty() && count <= limit) {
        const auto [topics, depth] = pending.takeLast();
        for (const plist::Value &element : *topics) {
            const plist::Dictionary *topic = element.asDictionary();
            if (!topic)
                continue;
            ++count;
            // The root list is depth 1. Topics in a list at depth kMaxDepth are still counted, but
            // their children are not looked at, which bounds the walk on deeply nested input.
            const plist::Value *children = depth < plist::kMaxDepth ? topic->find(keys::children) : nullptr;
            if (children && children->asArray() && !children->asArray()->empty())
                pending.append({children->asArray(), depth + 1});
        }
    }
    return count;
}

std::size_t qHash(const Contents &contents, std::size_t seed)
{
    return fields::FieldHasher(seed).add(contents.topics).add(contents.relationships).add(contents.tags).result();
}

} // namespace corvantis
