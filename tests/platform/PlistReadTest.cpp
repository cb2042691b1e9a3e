/*
 * Covers what the reader makes of single inputs: hand-written XML, binary lists assembled object
 * by object or byte by byte, and malformed data. An accessor gives null when the value is no date,
 * which lets the date test tell a failed read from a value that was read but is not a date.
 * Malformed input must yield both an empty result and an error message. For large integers and
 * repeated keys, the expected values follow from how libplist hands them over.
 */
#include "platform/plist/Plist.h"

#include "platform/PlistTestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

using namespace corvantis::plist;

namespace {

const QByteArray kXmlHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

QByteArray xmlPlist(const QByteArray &body)
{
    return kXmlHeader + "<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

// A small dictionary holding a string, a real and an array.
QByteArray sampleBinary()
{
    Dictionary dictionary;
    dictionary.insert("Title", "Central Topic");
    dictionary.insert("Zoom", 1.5);
    dictionary.insert("Children", Array{Value(true), Value(Dictionary())});
    return *write(Value(std::move(dictionary)), Format::Binary);
}

// The sample with one byte replaced.
QByteArray patched(QByteArray bytes, qsizetype at, char byte)
{
    // A negative position counts from the end, so -1 is the last byte. That suits the trailer,
    // whose fields sit at fixed distances from the end of the file.
    bytes[at < 0 ? bytes.size() + at : at] = byte;
    return bytes;
}

struct MalformedCase
{
    const char *name;
    QByteArray bytes;
};

} // namespace

TEST(PlistRead, ReadsHandWrittenXml)
{
    const std::optional<Value> value = read(xmlPlist("<dict>\n"
                                                     "  <key>Title</key> <string>a &lt;b&gt; &#x41;</string>\n"
                                                     "  <!-- a comment </dict> -->\n"
                                                     "  <key>Size</key><real>64</real>\n"
                                                     "  <key>Count</key><integer>-3</integer>\n"
                                                     "  <key>Note</key><string><![CDATA[</array> & co]]></string>\n"
                                                     "  <key>When</key><date>2001-01-02T00:00:00Z</date>\n"
                                                     "  <key>Bytes</key><data>AP8=</data>\n"
                                                     "</dict>"));
    ASSERT_TRUE(value);
    const Dictionary &dictionary = *value->asDictionary();
    EXPECT_EQ(*dictionary.find("Title")->asString(), "a <b> A");
    EXPECT_EQ(*dictionary.find("Size")->asReal(), 64.0);
    EXPECT_EQ(*dictionary.find("Count")->asInteger(), -3);
    EXPECT_EQ(*dictionary.find("Note")->asString(), "</array> & co");
    // Dates count seconds from 2001-01-01T00:00:00Z, so one day later is 86400.
    EXPECT_EQ(dictionary.find("When")->asDate()->secondsSinceReferenceDate, 86400);
    // AP8= decodes to the bytes 00 ff. The length is given because the leading NUL would otherwise
    // end the literal at once.
    EXPECT_EQ(*dictionary.find("Bytes")->asData(), QByteArray("\x00\xff", 2));
}

TEST(PlistRead, IntegersKeepTheir64Bits)
{
    // libplist stores unsigned integers: from 2^63 up they read as negative.
    const std::optional<Value> value = read(xmlPlist("<array><integer>18446744073709551615</integer>"
                                                     "<integer>9223372036854775808</integer>"
                                                     "<integer>9223372036854775807</integer></array>"));
    ASSERT_TRUE(value);
    // 18446744073709551615 is 2^64 - 1, all 64 bits set, which is -1 as a signed number; 2^63 has
    // only the top bit set and becomes the minimum.
    EXPECT_EQ(*value, Value(Array{Value(-1), Value(std::numeric_limits<std::int64_t>::min()),
                                  Value(std::numeric_limits<std::int64_t>::max())}));
}

TEST(PlistRead, RepeatedKeysKeepOneEntry)
{
    // XML: libplist keeps the last value.
    const std::optional<Value> xml =
        read(xmlPlist("<dict><key>a</key><integer>1</integer><key>b</key><integer>2</integer>"
                      "<key>a</key><integer>3</integer></dict>"));
    ASSERT_TRUE(xml);
    ASSERT_EQ(xml->asDictionary()->size(), 2);
    EXPECT_EQ(*xml->asDictionary()->find("a")->asInteger(), 3);

    // Binary: libplist hands every entry over; the first place and the last value stay.
    BinaryPlistBuilder builder;
    const auto a = builder.addString("a");
    const auto b = builder.addString("b");
    // A second string object with the same text: the keys repeat by content although their
    // references differ.
    const auto sameA = builder.addString("a");
    // 0x10 marks a one-byte integer and the next byte is its value.
    const auto one = builder.addRaw("\x10\x01");
    const auto two = builder.addRaw("\x10\x02");
    const auto three = builder.addRaw("\x10\x03");
    const auto dictionary = builder.addDictionary({a, b, sameA}, {one, two, three});
    const std::optional<Value> binary = read(builder.build(dictionary));
    ASSERT_TRUE(binary);
    const Dictionary &entries = *binary->asDictionary();
    ASSERT_EQ(entries.size(), 2);
    // The entries go in as a=1, b=2, a=3 and come out as a=3, b=2.
    EXPECT_EQ(entries.entries()[0].first, "a");
    EXPECT_EQ(*entries.find("a")->asInteger(), 3);
    EXPECT_EQ(*entries.find("b")->asInteger(), 2);
}

TEST(PlistRead, SharedObjectsInBinaryAreCopied)
{
    BinaryPlistBuilder builder;
    const auto text = builder.addString("shared");
    const auto inner = builder.addArray({text, text});
    // Three stored objects expand to eight values: the outer array, two pairs and five strings.
    const std::optional<Value> value = read(builder.build(builder.addArray({inner, inner, text})));
    ASSERT_TRUE(value);
    const Value pair(Array{Value("shared"), Value("shared")});
    EXPECT_EQ(*value, Value(Array{pair, pair, Value("shared")}));
}

TEST(PlistRead, RejectsMalformedInput)
{
    const QByteArray binary = sampleBinary();
    // Only object 0 exists here, so reference 7 points past the table.
    BinaryPlistBuilder outOfRange;
    outOfRange.addArray({7});
    BinaryPlistBuilder numberKey;
    const auto key = numberKey.addRaw("\x10\x01");
    const auto numberKeyed = numberKey.addDictionary({key}, {numberKey.addTrue()});
    BinaryPlistBuilder nulKey;
    // The explicit length of 3 keeps the NUL inside the key; a plain literal would stop after the
    // a.
    const auto keyWithNul = nulKey.addString(QByteArray("a\0b", 3));
    const auto nulKeyed = nulKey.addDictionary({keyWithNul}, {nulKey.addTrue()});
    BinaryPlistBuilder uid;
    uid.addArray({1});
    uid.addRaw("\x80\x05");

    // The patched cases aim at the trailer, counted from the end of the file: -26 is the offset
    // size, -25 the reference size, -9 the lowest byte of the top object's index and -1 the lowest
    // byte of the offset table's position. An index of 0x7f exceeds the handful of objects in the
    // sample. Chopping 20 bytes from the XML cuts into the closing string tag, so the dictionary
    // stays open.
    const MalformedCase cases[] = {
        {"empty", QByteArray()},
        {"garbage", "garbage"},
        {"binary noise", QByteArray("\xff\xfe\x00\x01\x02", 5)},
        {"truncated XML", xmlPlist("<dict><key>a</key><string>b</string></dict>").chopped(20)},
        {"wrong root", "<html><body><p>hello</p></body></html>"},
        {"mismatched tags", xmlPlist("<array><string>a</string></dict>")},
        {"unclosed nesting", xmlPlist("<array><array></array>")},
        {"value without key", xmlPlist("<dict><string>a</string></dict>")},
        {"unknown tag", xmlPlist("<array><float>1</float></array>")},
        {"unterminated comment", xmlPlist("<array><!-- </array>")},
        {"internal doctype subset", "<!DOCTYPE plist [<!ENTITY e \"x\">]><plist><string>&e;</string></plist>"},
        {"unknown binary version", QByteArray("bplist01") + binary.mid(8)},
        {"binary without trailer", binary.left(binary.size() - 32)},
        {"binary reference out of range", outOfRange.build(0)},
        {"binary top object out of range", patched(binary, -9, 0x7f)},
        {"binary offset table out of bounds", patched(binary, -1, char(0xf0))},
        {"binary reference size zero", patched(binary, -25, 0)},
        {"binary offset size nine", patched(binary, -26, 9)},
        {"binary dictionary with a number key", numberKey.build(numberKeyed)},
        {"binary dictionary key holding NUL", nulKey.build(nulKeyed)},
        {"binary UID", uid.build(0)},
    };
    for (const MalformedCase &input : cases) {
        // A fresh error for each case, so a message left by an earlier one cannot satisfy the
        // check.
        DecodeError error;
        EXPECT_FALSE(read(input.bytes, &error)) << input.name;
        EXPECT_FALSE(error.message.isEmpty()) << input.name;
    }
}

TEST(PlistRead, RejectsEveryTruncationOfABinaryList)
{
    const QByteArray binary = sampleBinary();
    // The trailer is the last 32 bytes, so a prefix is either too short for one or has other bytes
    // in its place.
    for (qsizetype length = 0; length < binary.size(); ++length)
        EXPECT_FALSE(read(binary.left(length))) << length;
}

TEST(PlistRead, DatesOutsideWhatCanBeWrittenAreNoDates)
{
    // The binary form stores a date as a double, which may hold anything.
    const auto binaryDate = [](double seconds) {
        // The list is laid out by hand: the signature in bytes 0 to 7, the date marker 0x33 at 8,
        // the double up to 16, a one-byte offset table at 17 whose entry 8 points at the marker,
        // then the trailer.
        QByteArray bytes("bplist00\x33", 9);
        // Copying the bit pattern carries infinity and NaN over unchanged.
        const auto bits = std::bit_cast<std::uint64_t>(seconds);
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes += char(bits >> shift);
        bytes += QByteArray("\x08", 1);
        bytes += QByteArray(6, '\0');
        bytes += char(1);
        bytes += char(1);
        // Object count 1, top object 0, and the offset table at 8 + 1 + 8 = 17.
        for (std::uint64_t field : {std::uint64_t(1), std::uint64_t(0), std::uint64_t(17)})
            for (int shift = 56; shift >= 0; shift -= 8)
                bytes += char(field >> shift);
        return bytes;
    };
    for (double seconds : {1e12, -1e12, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::max()}) {
        const std::optional<Value> value = read(binaryDate(seconds));
        // The read itself succeeds; only the date accessor comes back empty.
        ASSERT_TRUE(value) << seconds;
        EXPECT_FALSE(value->asDate()) << seconds;
    }
    // Within bounds a date keeps its exact value, before 2001 too.
    for (double seconds : {-0.5, 86400.25, -2e9}) {
        const std::optional<Value> value = read(binaryDate(seconds));
        ASSERT_TRUE(value && value->asDate()) << seconds;
        EXPECT_EQ(value->asDate()->secondsSinceReferenceDate, seconds);
    }
    // XML dates far off in years.
    const std::optional<Value> far =
        read("<plist><array><date>33658-09-27T01:46:40Z</date><date>2001-01-01T00:00:01Z</date></array></plist>");
    ASSERT_TRUE(far);
    // One date out of range leaves its neighbour in the same array readable.
    EXPECT_FALSE(far->asArray()->at(0).asDate());
    ASSERT_TRUE(far->asArray()->at(1).asDate());
    EXPECT_EQ(far->asArray()->at(1).asDate()->secondsSinceReferenceDate, 1);
}
