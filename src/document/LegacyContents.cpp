/*
 * Turns the flat style keys of raw topic dictionaries into TopicStyle and BranchStyle values and
 * lays them over topics that are already decoded. mergeLegacyContents() pairs raw and decoded root
 * topics by index, and the recursive mergeLegacyTopic() walks down both trees side by side. The
 * small readers at the top look up one key each and give an empty optional when it yields no
 * usable value, so a bad key costs one field. No state is kept: the decoded topics change in place
 * and the raw tree is only read.
 */
#include "document/LegacyContents.h"

#include "model/ColorText.h"
#include "model/StyleEnums.h"
#include "platform/plist/Plist.h"

namespace corvantis {

namespace {

namespace keys {
const QString children = QStringLiteral("Children");
const QString branch = QStringLiteral("Branch");
const QString topics = QStringLiteral("Topics");
} // namespace keys

std::optional<double> number(const plist::Dictionary &dict, const QString &key)
{
    const plist::Value *value = dict.find(key);
    return value ? value->toNumber() : std::nullopt;
}

// A stored false stays distinct from a missing key: the first gives an optional holding false, the
// second an empty one.
std::optional<bool> flag(const plist::Dictionary &dict, const QString &key)
{
    const plist::Value *value = dict.find(key);
    if (!value || !value->asBoolean())
        return std::nullopt;
    return *value->asBoolean();
}

std::optional<QString> text(const plist::Dictionary &dict, const QString &key)
{
    const plist::Value *value = dict.find(key);
    if (!value || !value->asString())
        return std::nullopt;
    return *value->asString();
}

// Goes through text(), so a value that is not a string never reaches colorFromHex().
std::optional<QColor> color(const plist::Dictionary &dict, const QString &key)
{
    const std::optional<QString> hex = text(dict, key);
    return hex ? colorFromHex(*hex) : std::nullopt;
}

// E is deduced from the converter passed as fromRaw, so a caller picks the enumeration by naming
// its converter.
template <typename E>
std::optional<E> enumeration(const plist::Dictionary &dict, const QString &key,
                             std::optional<E> (*fromRaw)(const QString &))
{
    const std::optional<QString> raw = text(dict, key);
    return raw ? fromRaw(*raw) : std::nullopt;
}

// The raw array under the key when it holds only dictionaries.
const plist::Array *arrayOfDictionaries(const plist::Dictionary &dict, const QString &key)
{
    const plist::Value *value = dict.find(key);
    const plist::Array *array = value ? value->asArray() : nullptr;
    if (!array)
        return nullptr;
    // One element of another kind rejects the whole array, so callers may dereference
    // asDictionary() on its elements unchecked. The topics of that level are then not merged and
    // keep the styles they have.
    for (const plist::Value &element : *array) {
        if (!element.asDictionary())
            return nullptr;
    }
    return array;
}

void mergeLegacyTopic(const plist::Dictionary &rawTopic, Topic &topic, int depth)
{
    topic.style = legacyTopicStyle(rawTopic);
    if (topic.branch) {
        if (const plist::Value *rawBranch = rawTopic.find(keys::branch); rawBranch && rawBranch->asDictionary())
            topic.branch->style = legacyBranchStyle(*rawBranch->asDictionary());
    }
    // Depth is 1 for the topic the merge starts at. A topic at depth plist::kMaxDepth still gets
    // its own style, but its children are not visited, which bounds the recursion.
    if (!topic.children || depth >= plist::kMaxDepth)
        return;
    const plist::Array *rawChildren = arrayOfDictionaries(rawTopic, keys::children);
    if (!rawChildren)
        return;
    QList<Topic> &children = *topic.children;
    // With three decoded children and two raw ones, the first two are merged and the third is left
    // as decoded.
    const qsizetype paired = std::min(children.size(), qsizetype(rawChildren->size()));
    for (qsizetype i = 0; i < paired; ++i)
        mergeLegacyTopic(*(*rawChildren)[std::size_t(i)].asDictionary(), children[i], depth + 1);
}

} // namespace

// Each field takes its reader's optional as it is, so a missing key stays absent instead of
// becoming a default value.
TopicStyle legacyTopicStyle(const plist::Dictionary &raw)
{
    TopicStyle style;
    style.maxLayoutWidth = number(raw, QStringLiteral("Max Layout Width"));
    style.backgroundColor = color(raw, QStringLiteral("Background Color"));
    style.contentPadding = number(raw, QStringLiteral("Content Padding"));
    style.fontName = text(raw, QStringLiteral("Font Name"));
    style.fontSize = number(raw, QStringLiteral("Font Size"));
    style.textColor = color(raw, QStringLiteral("Text Color"));
    style.textAlignment = enumeration(raw, QStringLiteral("Text Alignment"), topicTextAlignmentFromRaw);
    style.textUnderline = flag(raw, QStringLiteral("Text Underline"));
    style.textStrikethrough = flag(raw, QStringLiteral("Text Strikethrough"));
    style.imageTintColor = color(raw, QStringLiteral("Image Tint Color"));
    style.borderColor = color(raw, QStringLiteral("Border Color"));
    style.borderWidth = number(raw, QStringLiteral("Border Width"));
    style.borderType = enumeration(raw, QStringLiteral("Border Type"), topicBorderTypeFromRaw);
    style.shapeType = enumeration(raw, QStringLiteral("Shape Type"), topicShapeTypeFromRaw);
    style.horizontalSpacing = number(raw, QStringLiteral("Horizontal Spacing"));
    style.verticalSpacing = number(raw, QStringLiteral("Vertical Spacing"));
    style.mirrorChildren = flag(raw, QStringLiteral("Mirror Children"));
    return style;
}

BranchStyle legacyBranchStyle(const plist::Dictionary &raw)
{
    BranchStyle style;
    style.lineColor = color(raw, QStringLiteral("Line Color"));
    style.lineWidth = number(raw, QStringLiteral("Line Width"));
    style.lineType = enumeration(raw, QStringLiteral("Line Type"), branchLineTypeFromRaw);
    style.type = enumeration(raw, QStringLiteral("Type"), branchTypeFromRaw);
    style.autoLineWidth = flag(raw, QStringLiteral("Auto Line Width"));
    return style;
}

void mergeLegacyTopic(const plist::Dictionary &rawTopic, Topic &topic)
{
    mergeLegacyTopic(rawTopic, topic, 1);
}

void mergeLegacyContents(const plist::Dictionary &rawContents, QList<Topic> &topics)
{
    const plist::Array *rawTopics = arrayOfDictionaries(rawContents, keys::topics);
    if (!rawTopics)
        return;
    // Surplus topics on either side are passed over, which also keeps both index accesses below
    // within range.
    const qsizetype paired = std::min(topics.size(), qsizetype(rawTopics->size()));
    for (qsizetype i = 0; i < paired; ++i)
        mergeLegacyTopic(*(*rawTopics)[std::size_t(i)].asDictionary(), topics[i]);
}

} // namespace corvantis
