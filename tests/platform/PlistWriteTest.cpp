#include "platform/plist/Plist.h"

#include "PlistTestSupport.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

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
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

} // namespace

TEST(PlistWrite, XmlDropsCharactersXmlCannotHold)
{
    Dictionary dictionary;
    dictionary.insert(QStringLiteral("key\u0002"), hostileText());
    const std::optional<QByteArray> bytes = write(Value(dictionary), Format::Xml);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(xmlError(*bytes), QString());
    for (char byte : *bytes)
        EXPECT_TRUE(uchar(byte) >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r') << int(byte);
    EXPECT_FALSE(bytes->contains("\xef\xbf\xbe"));
    EXPECT_FALSE(bytes->contains("\xef\xbf\xbf"));

    const std::optional<Value> back = read(*bytes);
    ASSERT_TRUE(back);
    const Value *text = back->asDictionary()->find("key");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text->asString(), QString::fromUtf8("ab\tc\nd\ref😀g"));
}

TEST(PlistWrite, BinaryKeepsControlCharacters)
{
    const std::optional<QByteArray> bytes = write(Value(hostileText()), Format::Binary);
    ASSERT_TRUE(bytes);
    const std::optional<Value> back = read(*bytes);
    ASSERT_TRUE(back);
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
    for (qsizetype i = 0; i <= kMaxDictionarySize; ++i)
        entries.emplace_back(QString::number(i), true);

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

TEST(PlistWrite, XmlHasTheStandardHeader)
{
    const std::optional<QByteArray> bytes = write(Value(Dictionary()), Format::Xml);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist"));
    EXPECT_TRUE(bytes->contains("<plist version=\"1.0\">\n<dict/>\n</plist>"));
}
