/*
 * Writes values and reads them back, expecting equality and unchanged key order. The parameterized
 * tests run once for XML and once for binary, on values that reach the formats' edges: integer
 * widths, reference sizes, escaping, embedded NULs and the depth limit. Two further tests cover
 * what only binary preserves and a chain from binary through XML.
 */
#include "platform/plist/Plist.h"

#include "platform/PlistTestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace corvantis::plist;

namespace {

// One of every type, empty and nested containers, extreme numbers and texts
// that need escaping or are not ASCII.
Value everyType()
{
    Dictionary inner;
    inner.insert("empty array", Array());
    inner.insert("empty dictionary", Dictionary());
    inner.insert("nested", Array{Value(Array{Value(Dictionary())}), Value(Array())});

    Dictionary root;
    // zeta goes in before alpha, so sorting the keys on the way would change the order that keysOf
    // reports.
    root.insert("zeta", "first key written");
    root.insert("alpha", true);
    root.insert("false", false);
    // Neighbours lie on either side of a width: 255 fits in one byte and 256 needs two, 65535 and
    // 65536 part two bytes from four, 2^32 - 1 and 2^32 four from eight.
    root.insert("integers", Array{Value(0), Value(-1), Value(255), Value(256), Value(65535), Value(65536),
                                  Value(std::int64_t(0xffffffff)), Value(std::int64_t(1) << 32),
                                  Value(std::numeric_limits<std::int64_t>::max()),
                                  Value(std::numeric_limits<std::int64_t>::min())});
    // Enough objects for wider references and counts.
    Array many;
    // With 300 strings, the list has more objects than a one-byte reference can number.
    for (int i = 0; i < 300; ++i)
        many.push_back(Value(QStringLiteral("item %1").arg(i)));
    root.insert("many", std::move(many));
    // 0.1 and 12.3 have no exact binary form and 5e-324 is the smallest double above zero, so the
    // XML text needs enough digits to lead back to the same value.
    root.insert("reals", Array{Value(0.1), Value(-2.5), Value(1e300), Value(5e-324), Value(12.3),
                               Value(std::numeric_limits<double>::infinity()),
                               Value(-std::numeric_limits<double>::infinity()),
                               Value(std::numeric_limits<double>::quiet_NaN()), Value(-0.0), Value(64.0)});
    root.insert("strings", Array{Value(""), Value("<&>\"' ]]> &amp;"), Value("  spaced\n\tlines\n "),
                                 Value(QString::fromUtf8("äöü € 中文 😀"))});
    root.insert("data", Array{Value(QByteArray()), Value(QByteArray("\x00\xff\x00\x7f\x80", 5)),
                              Value(QByteArray(1000, '\xab'))});
    // Whole seconds only, because the XML form drops fractions.
    root.insert("dates", Array{Value(Date{0}), Value(Date{-86400 * 365.0}), Value(Date{7e8})});
    root.insert(QString::fromUtf8("ключ ä"), inner);
    root.insert("", "empty key");
    return Value(std::move(root));
}

QStringList keysOf(const Value &value)
{
    QStringList keys;
    for (const auto &entry : value.asDictionary()->entries())
        keys.append(entry.first);
    return keys;
}

class PlistRoundTrip : public ::testing::TestWithParam<Format>
{
};

} // namespace

TEST_P(PlistRoundTrip, KeepsEveryTypeAndKeyOrder)
{
    const Value original = everyType();
    const std::optional<QByteArray> bytes = write(original, GetParam());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->startsWith("bplist00"), GetParam() == Format::Binary);

    DecodeError error;
    const std::optional<Value> back = read(*bytes, &error);
    ASSERT_TRUE(back) << error.message.toStdString();
    EXPECT_EQ(*back, original);
    // Key order gets its own comparison, so it does not rest on how Value defines equality.
    EXPECT_EQ(keysOf(*back), keysOf(original));
    EXPECT_EQ(keysOf(*back->asDictionary()->find(QString::fromUtf8("ключ ä"))),
              QStringList({"empty array", "empty dictionary", "nested"}));
}

TEST_P(PlistRoundTrip, KeepsScalarRoots)
{
    for (const Value &root : {Value(42), Value("text"), Value(QByteArray("\x01\x02", 2)), Value(false)}) {
        const std::optional<QByteArray> bytes = write(root, GetParam());
        ASSERT_TRUE(bytes);
        EXPECT_EQ(read(*bytes), root);
    }
}

TEST_P(PlistRoundTrip, KeepsDepthUpToTheLimit)
{
    // The limit is inclusive for writing as well as for reading.
    const Value deepest = nestedArrays(kMaxDepth);
    const std::optional<QByteArray> bytes = write(deepest, GetParam());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(read(*bytes), deepest);
}

// The prefix is empty, so a full test name reads PlistRoundTrip.KeepsScalarRoots/Xml.
INSTANTIATE_TEST_SUITE_P(, PlistRoundTrip, ::testing::Values(Format::Xml, Format::Binary),
                         [](const auto &info) { return info.param == Format::Xml ? "Xml" : "Binary"; });

TEST(PlistRoundTripFormats, BinaryKeepsWhatXmlCannot)
{
    // XML writes whole seconds and "0.0" for -0; binary keeps both exactly.
    const Value value(Array{Value(Date{12.5}), Value(-0.0)});
    const std::optional<Value> binary = read(*write(value, Format::Binary));
    ASSERT_TRUE(binary);
    EXPECT_EQ(binary->asArray()->at(0).asDate()->secondsSinceReferenceDate, 12.5);
    // -0.0 == 0.0 holds, so only the sign bit shows the difference.
    EXPECT_TRUE(std::signbit(*binary->asArray()->at(1).asReal()));

    const std::optional<Value> xml = read(*write(value, Format::Xml));
    ASSERT_TRUE(xml);
    EXPECT_EQ(xml->asArray()->at(0).asDate()->secondsSinceReferenceDate, 12);
}

TEST(PlistRoundTripFormats, BinaryReadsAsXmlAfterConversion)
{
    const Value original = everyType();
    const std::optional<Value> fromBinary = read(*write(original, Format::Binary));
    ASSERT_TRUE(fromBinary);
    // The XML is written from the value that came out of the binary form, so the final comparison
    // covers both conversions.
    const std::optional<Value> fromXml = read(*write(*fromBinary, Format::Xml));
    ASSERT_TRUE(fromXml);
    EXPECT_EQ(*fromXml, original);
}
