#include "model/Topic.h"

#include "model/ContentsXml.h"
#include "model/FieldCodec.h"
#include "model/Uuid.h"
#include "platform/plist/Plist.h"
#include "platform/plist/XmlPlistWriter.h"

#include <QMultiHash>

#include <cmath>
#include <initializer_list>

namespace corvantis {

namespace {
namespace keys {
const QString identifier = QStringLiteral("Identifier");
const QString parentIdentifier = QStringLiteral("Parent Identifier");
const QString children = QStringLiteral("Children");
const QString branch = QStringLiteral("Branch");
const QString imageName = QStringLiteral("Image Name");
const QString label = QStringLiteral("Label");
const QString position = QStringLiteral("Position");
const QString absoluteFrame = QStringLiteral("Absolute Frame");
const QString relativeFrame = QStringLiteral("Relative Frame");
const QString linkBookmarkData = QStringLiteral("Link Bookmark Data");
const QString note = QStringLiteral("Note");
const QString fold = QStringLiteral("Fold");
const QString style = QStringLiteral("Style");
const QString tags = QStringLiteral("Tags");
} // namespace keys

template <typename Text>
bool isPresentAndNotEmpty(const Text &text)
{
    return text && !text->isEmpty();
}

void appendDescendantIdentifiers(const Topic &topic, QStringList &out, int depth)
{
    if (!topic.children || depth >= plist::kMaxDepth)
        return;
    for (const Topic &child : *topic.children) {
        out.append(child.id());
        appendDescendantIdentifiers(child, out, depth + 1);
    }
}

std::size_t hashAt(const Topic &topic, std::size_t seed, int depth);

// The children's part of a topic's hash: their count, then each child.
std::optional<std::int64_t> childrenHash(const Topic &topic, int depth)
{
    if (!topic.children)
        return std::nullopt;
    std::size_t hash = ::qHash(topic.children->size());
    if (depth < plist::kMaxDepth) {
        for (const Topic &child : *topic.children)
            hash = hashAt(child, hash, depth + 1);
    }
    return std::int64_t(hash);
}

std::size_t hashAt(const Topic &topic, std::size_t seed, int depth)
{
    return fields::FieldHasher(seed)
        .add(topic.identifier)
        .add(topic.parentIdentifier)
        .add(childrenHash(topic, depth))
        .add(topic.branch)
        .add(topic.imageName)
        .add(topic.label)
        .add(topic.position)
        .add(topic.absoluteFrame)
        .add(topic.relativeFrame)
        .add(topic.linkBookmarkData)
        .add(topic.note)
        .add(topic.fold)
        .add(topic.style)
        .add(topic.tags)
        .result();
}

// The stored form is written by a walk that counts its depth: a topic below
// kMaxTopicDepth becomes an empty node, which the property-list writer
// refuses, so an overly deep tree fails to save instead of overflowing the
// stack, and what is written can always be read again.
plist::Value encodeAt(const Topic &topic, int depth);

void writeChildren(plist::Dictionary &dict, const Topic &topic, int depth)
{
    if (!topic.children)
        return;
    plist::Array array;
    array.reserve(std::size_t(topic.children->size()));
    for (const Topic &child : *topic.children)
        array.push_back(depth < kMaxTopicDepth ? encodeAt(child, depth + 1) : plist::Value());
    dict.insert(keys::children, plist::Value(std::move(array)));
}

// A topic's stored fields in their order, in two runs around its children:
// the value tree and the streamed text are built from the same lists.
void writeFieldsBeforeChildren(plist::Dictionary &dict, const Topic &topic)
{
    using fields::writeField;
    writeField(dict, keys::identifier, topic.identifier);
    writeField(dict, keys::parentIdentifier, topic.parentIdentifier);
}

void writeFieldsAfterChildren(plist::Dictionary &dict, const Topic &topic)
{
    using fields::writeField;
    writeField(dict, keys::branch, topic.branch);
    writeField(dict, keys::imageName, topic.imageName);
    writeField(dict, keys::label, topic.label);
    writeField(dict, keys::position, topic.position);
    writeField(dict, keys::absoluteFrame, topic.absoluteFrame);
    writeField(dict, keys::relativeFrame, topic.relativeFrame);
    writeField(dict, keys::linkBookmarkData, topic.linkBookmarkData);
    writeField(dict, keys::note, topic.note);
    writeField(dict, keys::fold, topic.fold);
    writeField(dict, keys::style, topic.style);
    writeField(dict, keys::tags, topic.tags);
}

plist::Value encodeAt(const Topic &topic, int depth)
{
    plist::Dictionary dict;
    dict.reserve(14);
    writeFieldsBeforeChildren(dict, topic);
    writeChildren(dict, topic, depth);
    writeFieldsAfterChildren(dict, topic);
    return plist::Value(std::move(dict));
}

// Stops below kMaxTopicDepth, as the value tree's walk does.
bool streamAt(const Topic &topic, plist::XmlPlistStream &stream, int depth)
{
    plist::Dictionary fields;
    writeFieldsBeforeChildren(fields, topic);
    if (!stream.beginDictionary() || !stream.entries(fields))
        return false;
    if (topic.children) {
        if (!stream.key(keys::children) || !stream.beginArray())
            return false;
        for (const Topic &child : *topic.children) {
            if (depth >= kMaxTopicDepth || !streamAt(child, stream, depth + 1))
                return false;
        }
        if (!stream.endArray())
            return false;
    }
    fields = plist::Dictionary();
    writeFieldsAfterChildren(fields, topic);
    return stream.entries(fields) && stream.endDictionary();
}

// Equal values can still differ in the sign of a zero, which equality ignores
// and the stored form keeps: one bit per real field that holds -0.
unsigned negativeZeros(std::initializer_list<std::optional<double>> reals)
{
    unsigned mask = 0;
    unsigned bit = 1;
    for (const std::optional<double> &real : reals) {
        if (real && *real == 0 && std::signbit(*real))
            mask |= bit;
        bit <<= 1;
    }
    return mask;
}

unsigned negativeZeros(const TopicStyle &style)
{
    return negativeZeros({style.maxLayoutWidth, style.contentPadding, style.fontSize, style.borderWidth,
                          style.horizontalSpacing, style.verticalSpacing});
}

unsigned negativeZeros(const Branch &branch)
{
    return branch.style ? negativeZeros({branch.style->lineWidth}) : 0;
}

// Hands out one shared copy of each distinct value met while decoding a tree:
// the topics of a map mostly repeat a few styles.
template <typename T>
class SharedValuePool
{
public:
    SharedOptional<T> share(T value)
    {
        const std::size_t hash = qHash(value);
        const unsigned zeros = negativeZeros(value);
        // Values that never equal themselves (a NaN) would pile up under one
        // hash; past a few candidates a value is simply not shared.
        int candidates = 0;
        for (auto it = m_values.constFind(hash); it != m_values.cend() && it.key() == hash; ++it) {
            // Read through a const entry: the hash's const iterator hands out
            // a mutable one, and touching it would unshare the value.
            const Entry &entry = *it;
            if (entry.zeros == zeros && *entry.value == value)
                return entry.value;
            if (++candidates == kMaxCandidates)
                return SharedOptional<T>(std::move(value));
        }
        SharedOptional<T> shared(std::move(value));
        m_values.insert(hash, Entry{shared, zeros});
        return shared;
    }

private:
    static constexpr int kMaxCandidates = 8;

    struct Entry
    {
        SharedOptional<T> value;
        unsigned zeros;
    };
    QMultiHash<std::size_t, Entry> m_values;
};

struct DecodePools
{
    SharedValuePool<TopicStyle> styles;
    SharedValuePool<Branch> branches;
};

// Reads a record under `key` and shares it through `pool`; an absent record
// becomes `absent`.
template <typename T>
bool readShared(const plist::Dictionary &dict, const QString &key, SharedValuePool<T> &pool,
                SharedOptional<T> &out, std::optional<T> absent)
{
    std::optional<T> value;
    if (!fields::readField(dict, key, value))
        return false;
    if (!value)
        value = std::move(absent);
    out = value ? pool.share(std::move(*value)) : SharedOptional<T>();
    return true;
}

bool decodeChildren(const plist::Dictionary &dict, Topic &topic, int depth, DecodePools &pools);

// Decoding counts its depth: a tree deeper than kMaxTopicDepth fails, as it
// could not be written again.
std::optional<Topic> decodeAt(const plist::Value &value, int depth, DecodePools &pools)
{
    using fields::readField;
    const plist::Dictionary *dict = value.asDictionary();
    if (!dict || depth > kMaxTopicDepth)
        return std::nullopt;
    Topic topic;
    if (!readField(*dict, keys::identifier, topic.identifier)
        || !readField(*dict, keys::parentIdentifier, topic.parentIdentifier)
        || !decodeChildren(*dict, topic, depth, pools)
        || !readShared<Branch>(*dict, keys::branch, pools.branches, topic.branch, std::nullopt)
        || !readField(*dict, keys::imageName, topic.imageName) || !readField(*dict, keys::label, topic.label)
        || !readField(*dict, keys::position, topic.position)
        || !readField(*dict, keys::absoluteFrame, topic.absoluteFrame)
        || !readField(*dict, keys::relativeFrame, topic.relativeFrame)
        || !readField(*dict, keys::linkBookmarkData, topic.linkBookmarkData)
        || !readField(*dict, keys::note, topic.note) || !readField(*dict, keys::fold, topic.fold)
        || !readShared(*dict, keys::style, pools.styles, topic.style, std::optional(TopicStyle{}))
        || !readField(*dict, keys::tags, topic.tags))
        return std::nullopt;
    if (!topic.tags)
        topic.tags = QStringList();
    return topic;
}

bool decodeChildren(const plist::Dictionary &dict, Topic &topic, int depth, DecodePools &pools)
{
    topic.children = QList<Topic>();
    const plist::Value *value = dict.find(keys::children);
    if (!value)
        return true;
    const plist::Array *array = value->asArray();
    if (!array)
        return false;
    topic.children->reserve(qsizetype(array->size()));
    for (const plist::Value &element : *array) {
        std::optional<Topic> child = decodeAt(element, depth + 1, pools);
        if (!child)
            return false;
        topic.children->append(std::move(*child));
    }
    return true;
}

} // namespace

namespace {
// One all-absent style for every new topic, so that making topics allocates
// no style and copies of them touch one shared record.
const SharedOptional<TopicStyle> &emptyStyle()
{
    static const SharedOptional<TopicStyle> style{TopicStyle{}};
    return style;
}
} // namespace

Topic::Topic(const QString &identifier)
    : identifier(identifier), children(QList<Topic>()), style(emptyStyle()), tags(QStringList())
{
}

QString Topic::id() const { return identifier ? *identifier : makeUuidText(); }

bool Topic::isFloating() const { return !isPresentAndNotEmpty(parentIdentifier); }
bool Topic::isFold() const { return fold.value_or(false); }
bool Topic::hasImageName() const { return isPresentAndNotEmpty(imageName); }
bool Topic::hasLabel() const { return isPresentAndNotEmpty(label); }
bool Topic::hasNote() const { return isPresentAndNotEmpty(note); }
bool Topic::hasChildren() const { return children && !children->isEmpty(); }
bool Topic::hasLinkBookmarkData() const { return linkBookmarkData && !linkBookmarkData->isEmpty(); }
bool Topic::isTextUnderline() const { return style && style->textUnderline.value_or(false); }
bool Topic::isTextStrikethrough() const { return style && style->textStrikethrough.value_or(false); }
bool Topic::isMirrorChildren() const { return style && style->mirrorChildren.value_or(false); }

QStringList Topic::descendantIdentifiers() const
{
    QStringList identifiers;
    appendDescendantIdentifiers(*this, identifiers, 1);
    return identifiers;
}

plist::Value Topic::toPlist() const { return encodeAt(*this, 1); }

bool writeTopicXml(const Topic &topic, plist::XmlPlistStream &stream) { return streamAt(topic, stream, 1); }

std::optional<Topic> Topic::fromPlist(const plist::Value &value)
{
    DecodePools pools;
    return decodeAt(value, 1, pools);
}

bool Topic::operator==(const Topic &) const = default;

std::size_t qHash(const Topic &topic, std::size_t seed) { return hashAt(topic, seed, 1); }

} // namespace corvantis
