/*
 * Builds, copies, stores, reads and hashes themes. Most fields pass through the shared field
 * helpers, while the template colours have a reader and a writer of their own because they are
 * stored as a list of texts. Decoding rejects the theme at the first refused field, then fills in
 * absent styles, so a decoded theme has the same shape as one constructed from an identifier. The
 * key constants tie reading, writing and the published key list together.
 */
#include "model/Theme.h"

#include "model/ColorText.h"
#include "model/FieldCodec.h"
#include "model/Uuid.h"

namespace corvantis {

namespace {
namespace keys {
const QString identifier = QStringLiteral("Identifier");
const QString label = QStringLiteral("Label");
const QString author = QStringLiteral("Author");
const QString version = QStringLiteral("Version");
const QString backgroundColor = QStringLiteral("Background Color");
const QString floatingTopic = QStringLiteral("Floating Topic");
const QString topic = QStringLiteral("Topic");
const QString branch = QStringLiteral("Branch");
const QString relationship = QStringLiteral("Relationship");
const QString templateColors = QStringLiteral("Template Colors");
} // namespace keys

// Must be kept in step with toPlist and fromPlist by hand: a new field needs its key here too. The
// list is built on the first call and shared afterwards.
const QStringList &allKeys()
{
    static const QStringList all{keys::identifier,      keys::label,         keys::author, keys::version,
                                 keys::backgroundColor, keys::floatingTopic, keys::topic,  keys::branch,
                                 keys::relationship,    keys::templateColors};
    return all;
}

// A list of colour texts; texts the parser refuses are dropped. Anything but
// a list of texts fails the theme.
bool readTemplateColors(const plist::Dictionary &dict, std::optional<QList<QColor>> &out)
{
    std::optional<QStringList> texts;
    if (!fields::readField(dict, keys::templateColors, texts))
        return false;
    // Set before the check for a missing key, so success leaves a list in `out` even when nothing
    // was stored.
    out = QList<QColor>();
    if (!texts)
        return true;
    out->reserve(texts->size());
    for (const QString &text : std::as_const(*texts)) {
        // Dropping a text closes the gap: three texts with the second refused give two colours,
        // and the third moves to index 1. Writing the theme again stores the shorter list.
        if (std::optional<QColor> color = colorFromHex(text))
            out->append(*color);
    }
    return true;
}

void writeTemplateColors(plist::Dictionary &dict, const std::optional<QList<QColor>> &colors)
{
    // An absent list writes no key, while an empty one writes an empty array; both are read back
    // as an empty list.
    if (!colors)
        return;
    plist::Array array;
    array.reserve(std::size_t(colors->size()));
    for (const QColor &color : *colors)
        array.emplace_back(hexString(color));
    dict.insert(keys::templateColors, plist::Value(std::move(array)));
}

// Gives an absent style its all-absent value and leaves a present one untouched.
template <typename T>
void fillIfAbsent(std::optional<T> &field)
{
    if (!field)
        field = T{};
}

} // namespace

// The styles and the list are present but empty, as after decoding, so callers can reach into them
// without first creating them.
Theme::Theme(const QString &identifier)
    : m_identifier(identifier),
      floatingTopic(TopicStyle{}),
      topic(TopicStyle{}),
      branch(BranchStyle{}),
      relationship(RelationshipStyle{}),
      templateColors(QList<QColor>())
{
}

Theme Theme::duplicated() const
{
    Theme copy = *this;
    // The identifier is what a theme is known by, so a copy that kept it would stand for the same
    // theme.
    copy.m_identifier = makeUuidText();
    return copy;
}

plist::Value Theme::toPlist() const
{
    using fields::writeField;
    plist::Dictionary dict;
    writeField(dict, keys::identifier, m_identifier);
    writeField(dict, keys::label, label);
    writeField(dict, keys::author, author);
    writeField(dict, keys::version, version);
    writeField(dict, keys::backgroundColor, backgroundColor);
    writeField(dict, keys::floatingTopic, floatingTopic);
    writeField(dict, keys::topic, topic);
    writeField(dict, keys::branch, branch);
    writeField(dict, keys::relationship, relationship);
    writeTemplateColors(dict, templateColors);
    return plist::Value(std::move(dict));
}

// Despite this method's name, `keys::` inside the class's methods still means the namespace above,
// since lookup before `::` ignores functions.
const QStringList &Theme::keys()
{
    return allKeys();
}

std::optional<Theme> Theme::fromPlist(const plist::Value &value)
{
    using fields::readField;
    const plist::Dictionary *dict = value.asDictionary();
    if (!dict)
        return std::nullopt;
    Theme theme;
    // The chain stops at the first field that fails, and the half-read theme is discarded.
    if (!readField(*dict, keys::identifier, theme.m_identifier) || !readField(*dict, keys::label, theme.label)
        || !readField(*dict, keys::author, theme.author) || !readField(*dict, keys::version, theme.version)
        || !readField(*dict, keys::backgroundColor, theme.backgroundColor)
        || !readField(*dict, keys::floatingTopic, theme.floatingTopic)
        || !readField(*dict, keys::topic, theme.topic) || !readField(*dict, keys::branch, theme.branch)
        || !readField(*dict, keys::relationship, theme.relationship)
        || !readTemplateColors(*dict, theme.templateColors))
        return std::nullopt;
    // Only the styles need this: readTemplateColors has already supplied a list, and the
    // identifier, texts and background colour may stay absent.
    fillIfAbsent(theme.floatingTopic);
    fillIfAbsent(theme.topic);
    fillIfAbsent(theme.branch);
    fillIfAbsent(theme.relationship);
    return theme;
}

std::size_t qHash(const Theme &theme, std::size_t seed)
{
    // Covers the same ten fields that the defaulted equality compares, identifier included, so a
    // duplicate normally hashes differently from its source.
    return fields::FieldHasher(seed)
        .add(theme.identifier())
        .add(theme.label)
        .add(theme.author)
        .add(theme.version)
        .add(theme.backgroundColor)
        .add(theme.floatingTopic)
        .add(theme.topic)
        .add(theme.branch)
        .add(theme.relationship)
        .add(theme.templateColors)
        .result();
}

} // namespace corvantis
