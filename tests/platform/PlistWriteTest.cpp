/*
 * Writes values as XML and as binary property lists, then judges the bytes directly or by reading
 * them back and comparing. The two formats differ in the text they can hold, so the tests on
 * characters and on keys expect a result of its own for each. Qt's XML reader and libplist serve
 * as second opinions, because a writer and a reader that shared a mistake would agree with each
 * other.
 */
#include "platform/plist/Plist.h"

#include "platform/PlistTestSupport.h"

#include <plist/plist.h>

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

using namespace corvantis::plist;

namespace {

// Every XML 1.0 fault a text can hold: C0 controls, U+FFFE, U+FFFF and lone
// surrogates on either side of a valid pair.
QString hostileText()
{
    QString text = QStringLiteral("a\u0001b\u001f\tc\nd\re");
    text += QChar(0xfffe);
    text += QChar(0xffff);
    // The "f" keeps this high surrogate apart from the low one after it; side by side the two
    // would form a valid character.
    text += QChar(0xd800);
    text += QStringLiteral("f");
    text += QChar(0xdc00);
    text += QString::fromUtf8("😀");
    text += QChar(0xd83d);
    text += QChar(u'\0');
    text += QStringLiteral("g");
    return text;
}

// Reads the whole document with a strict XML parser.
QString xmlError(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    // Parsing goes one token at a time, so a fault near the end shows only after the loop has run.
    // An error also makes atEnd() true, which ends the loop.
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

} // namespace

TEST(PlistWrite, XmlDropsCharactersXmlCannotHold)
{
    Dictionary dictionary;
    // The key holds a forbidden character too; it has to be found as "key" after reading back.
    dictionary.insert(QStringLiteral("key\u0002"), hostileText());
    const std::optional<QByteArray> bytes = write(Value(dictionary), Format::Xml);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(xmlError(*bytes), QString());
    // The cast matters where char is signed: the emoji's UTF-8 bytes would be negative there and
    // fail the comparison.
    for (char byte : *bytes)
        EXPECT_TRUE(uchar(byte) >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r') << int(byte);
    // U+FFFE and U+FFFF in UTF-8. Their bytes are above 0x20, so the loop before this cannot catch
    // them.
    EXPECT_FALSE(bytes->contains("\xef\xbf\xbe"));
    EXPECT_FALSE(bytes->contains("\xef\xbf\xbf"));

    const std::optional<Value> back = read(*bytes);
    ASSERT_TRUE(back);
    const Value *text = back->asDictionary()->find("key");
    ASSERT_TRUE(text);
    // The carriage return has to survive as well, although XML parsers turn a bare one into a
    // newline. The emoji's surrogate pair stays whole while the lone halves go.
    EXPECT_EQ(*text->asString(), QString::fromUtf8("ab\tc\nd\ref😀g"));
}

TEST(PlistWrite, BinaryKeepsControlCharacters)
{
    const std::optional<QByteArray> bytes = write(Value(hostileText()), Format::Binary);
    ASSERT_TRUE(bytes);
    const std::optional<Value> back = read(*bytes);
    ASSERT_TRUE(back);
    // Only the three lone surrogates and U+0000 are lost here; the controls and both noncharacters
    // that XML drops are kept.
    QString expected = QStringLiteral("a\u0001b\u001f\tc\nd\re");
    expected += QChar(0xfffe);
    expected += QChar(0xffff);
    expected += QString::fromUtf8("f😀g");
    EXPECT_EQ(*back->asString(), expected);
}

TEST(PlistWrite, RefusesWhatCannotBeWritten)
{
    Dictionary withNone;
    withNone.insert("ok", 1);
    withNone.insert("missing", Value());
    std::vector<Dictionary::Entry> entries;
    entries.reserve(std::size_t(kMaxDictionarySize) + 1);
    // The bound is inclusive, which gives one distinct key more than the limit.
    for (qsizetype i = 0; i <= kMaxDictionarySize; ++i)
        entries.emplace_back(QString::number(i), true);

    // Each limit is passed by the smallest step. For dates these are -2147483649 and 2147483648,
    // one beyond the signed 32-bit range on either side and both exact in a double.
    const struct
    {
        const char *name;
        Value value;
    } cases[] = {
        {"none", Value()},
        {"none inside a dictionary", Value(withNone)},
        {"none inside an array", Value(Array{Value(1), Value()})},
        {"too deep", nestedArrays(kMaxDepth + 1)},
        {"too many keys", Value(Dictionary(std::move(entries)))},
        {"date before 1933", Value(Date{double(std::numeric_limits<std::int32_t>::min()) - 1})},
        {"date after 2069", Value(Date{double(std::numeric_limits<std::int32_t>::max()) + 1})},
        {"date not a number", Value(Date{std::numeric_limits<double>::quiet_NaN()})},
    };
    for (const auto &input : cases) {
        EXPECT_FALSE(write(input.value, Format::Xml)) << input.name;
        EXPECT_FALSE(write(input.value, Format::Binary)) << input.name;
    }
}

TEST(PlistWrite, BinaryStoresEachStringOnce)
{
    Array topics;
    for (int i = 0; i < 100; ++i) {
        Dictionary topic;
        topic.insert("Title", "Same title");
        topic.insert("Index", i);
        topics.push_back(Value(std::move(topic)));
    }
    const std::optional<QByteArray> bytes = write(Value(topics), Format::Binary);
    ASSERT_TRUE(bytes);
    // The binary format stores ASCII text as plain bytes, so a search can count the copies: the
    // other 99 dictionaries must refer to the one stored string.
    EXPECT_EQ(bytes->count("Title"), 1);
    EXPECT_EQ(bytes->count("Same title"), 1);
    EXPECT_EQ(read(*bytes), Value(topics));
}

TEST(PlistWrite, XmlHasTheStandardHeader)
{
    const std::optional<QByteArray> bytes = write(Value(Dictionary()), Format::Xml);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist"));
    EXPECT_TRUE(bytes->contains("<plist version=\"1.0\">\n<dict/>\n</plist>"));
}

// Written XML holds one element to a line without indentation, however deep:
// indenting by depth made deep maps several times larger than what they
// hold. libplist reads it back to the same tree.
TEST(PlistWrite, XmlIsOneElementToALineWithoutIndentation)
{
    Dictionary dictionary;
    dictionary.insert("text", QString::fromUtf8("a<b>&c \"' ]]> ä😀\r\n"));
    dictionary.insert("k<&>", "");
    // The reals 0.0 and 1.0 must not come back as integers, which would compare unequal. 5e-324 is
    // the smallest positive double and is lost if it is written with too few decimals.
    dictionary.insert("numbers", Array{Value(0), Value(-1), Value(std::numeric_limits<std::int64_t>::min()),
                                       Value(0.0), Value(1.0), Value(0.1), Value(1e16), Value(1e17), Value(1e-7),
                                       Value(5e-324), Value(std::numeric_limits<double>::infinity()),
                                       Value(-std::numeric_limits<double>::infinity())});
    dictionary.insert("flags", Array{Value(true), Value(false)});
    dictionary.insert("dates", Array{Value(Date{0}), Value(Date{-978307200}), Value(Date{1e9}),
                                     Value(Date{double(std::numeric_limits<std::int32_t>::min())})});
    // 200 bytes make 268 base64 characters, so the data has to be broken into lines to stay within
    // the 120 checked below.
    dictionary.insert("data", Array{Value(QByteArray()), Value(QByteArray(1, '\xab')), Value(QByteArray(200, '\x5a'))});
    dictionary.insert("empty", Array{Value(Array()), Value(Dictionary())});
    Value deep(QByteArray(100, '\x01'));
    for (int level = 0; level < 10; ++level)
        deep = Value(Array{std::move(deep)});
    dictionary.insert("deep", std::move(deep));
    const Value value(std::move(dictionary));

    const std::optional<QByteArray> ours = write(value, Format::Xml);
    ASSERT_TRUE(ours);
    // Line breaks inside text split here too, so a sample text with a blank after a newline would
    // fail this check without any indentation.
    for (const QByteArray &line : ours->split('\n')) {
        EXPECT_FALSE(line.startsWith('\t') || line.startsWith(' ')) << line.toStdString();
        EXPECT_LE(line.size(), 120) << line.toStdString();
    }
    EXPECT_EQ(read(*ours), value);

    // What libplist makes of it is what it was given.
    plist_t tree = nullptr;
    plist_from_xml(ours->constData(), std::uint32_t(ours->size()), &tree);
    ASSERT_TRUE(tree);
    char *theirs = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(tree, &theirs, &length);
    // Freed before the assertion on the output, which would return early and leak the tree.
    plist_free(tree);
    ASSERT_TRUE(theirs);
    EXPECT_EQ(read(QByteArray(theirs, qsizetype(length))), value);
    plist_to_xml_free(theirs);
}

TEST(PlistWrite, KeysAlikeOnceUnwritableCharactersAreDroppedAreWrittenOnce)
{
    Dictionary dictionary;
    dictionary.insert("Label\u0002", "first");
    dictionary.insert("Label", "second");
    // Built from a QChar because a literal beginning with a null would be read as an empty string.
    dictionary.insert(QString(QChar(u'\0')) + "Label", "third");
    dictionary.insert("Other", "kept");
    // XML holds no U+0002, binary no U+0000: the first of the keys alike stays.
    const std::pair<Format, Dictionary> cases[] = {
        {Format::Xml, Dictionary({{"Label", "first"}, {"Other", "kept"}})},
        {Format::Binary, Dictionary({{"Label\u0002", "first"}, {"Label", "second"}, {"Other", "kept"}})},
    };
    // In XML the three keys all become "Label" and "first" stays. In binary U+0002 survives, so
    // only the third key collides, with the second, and "second" stays. This is the reverse of the
    // Dictionary constructor, where the last value wins.
    for (const auto &[format, expected] : cases) {
        const std::optional<QByteArray> bytes = write(Value(dictionary), format);
        ASSERT_TRUE(bytes);
        const std::optional<Value> back = read(*bytes);
        ASSERT_TRUE(back && back->asDictionary());
        // Dictionaries compare equal in any order, so the entries are compared to check the order
        // as well.
        EXPECT_EQ(back->asDictionary()->entries(), expected.entries()) << int(format);
    }
    // Counted in the bytes, since reading into a Dictionary would hide a key written twice.
    EXPECT_EQ(write(Value(dictionary), Format::Xml)->count("<key>Label</key>"), 1);
}
