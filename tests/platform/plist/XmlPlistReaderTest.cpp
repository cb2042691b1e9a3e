#include "platform/plist/Plist.h"

#include "support/LibplistXmlRead.h"
#include "support/XmlPlistCheck.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace corvantis::plist;

namespace {

QByteArray inPlist(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

// Reads the text both ways; both must accept it and agree.
void expectSameAsLibplist(const QByteArray &text)
{
    DecodeError error;
    const std::optional<Value> ours = read(text, &error);
    const std::optional<Value> theirs = readXmlWithLibplist(text);
    ASSERT_TRUE(theirs) << "libplist refuses [" << text.toStdString() << "]";
    ASSERT_TRUE(ours) << error.message.toStdString() << " [" << text.toStdString() << "]";
    EXPECT_EQ(*ours, *theirs) << "[" << text.toStdString() << "]";
}

} // namespace

TEST(XmlPlistReader, EveryXmlFixtureReadsAsLibplistReadsIt)
{
    int compared = 0;
    QDirIterator files(QStringLiteral(CORVANTIS_FIXTURES_DIR), {QStringLiteral("*.plist")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (bytes.startsWith("bplist"))
            continue;
        SCOPED_TRACE(file.fileName().toStdString());
        // A damaged fixture is refused by both.
        if (!readXmlWithLibplist(bytes)) {
            EXPECT_FALSE(read(bytes));
            continue;
        }
        expectSameAsLibplist(bytes);
        ++compared;
    }
    EXPECT_GT(compared, 10);
}

TEST(XmlPlistReader, ValuesComeOutAsLibplistGivesThem)
{
    const QByteArray cases[] = {
        // Reals: exponents, signs, hexadecimal, infinities, NaN, trailing text.
        "<array><real>1.5e3</real><real>-2E-2</real><real>+.5</real><real>0x1p4</real><real>inf</real>"
        "<real>-Infinity</real><real>nan</real><real>12abc</real><real>abc</real><real></real><real/>"
        "<real> 7 </real></array>",
        // Integers: signs, the 64-bit edges, hexadecimal, octal, overflow, garbage.
        "<array><integer>-3</integer><integer>+4</integer><integer>-9223372036854775808</integer>"
        "<integer>18446744073709551615</integer><integer>99999999999999999999</integer><integer>0x1F</integer>"
        "<integer>010</integer><integer>12abc</integer><integer>--5</integer><integer>x</integer>"
        "<integer></integer><integer/><integer>\n 42\n</integer></array>",
        // Dates: ordinary, before 1970 and 2001, a leap day, short, long,
        // malformed, far off, empty, and split by a comment.
        "<array><date>2001-01-02T00:00:00Z</date><date>1969-07-20T20:17:40Z</date><date>2024-02-29T12:00:00Z</date>"
        "<date>1901-12-13T20:45:52Z</date><date>2038-01-19T03:14:08Z</date><date>2001-01-01</date>"
        "<date>2001-01-01T00:00:00Z and more text</date><date>2001-13-45T99:99:99Z</date><date>garbage-text</date>"
        "<date>33658-09-27T01:46:40Z</date><date></date><date/><date><!-- c -->2001-01-02T00:00:00Z</date>"
        "<date>2001-01-02T00:00<![CDATA[:00Z]]></date><date> 2001-01-02T00:00:00Z </date></array>",
        // Data: whitespace, padding, stray characters, '=' inside, a group
        // left incomplete, empty, split by a comment.
        "<array><data>\n\tAP8=\n</data><data>SGVs bG8=</data><data>SG!Vs#bG8</data><data>A=AA</data>"
        "<data>QUJDRA</data><data></data><data/><data>QUJD<!-- -->REVG</data><data><!-- -->QUJD</data>"
        "<data><![CDATA[QUJD]]></data></array>",
        // Booleans, with and without content.
        "<array><true/><false/><true></true><false>anything</false><true> <!-- c --> </true></array>",
        // Strings: entities, character references (one, two, three and four
        // bytes, a surrogate, a control), CDATA, comments, whitespace kept,
        // line ends kept, bytes that are not UTF-8.
        "<array><string>a &lt;b&gt; &amp; &quot;c&quot; &apos;d&apos;</string>"
        "<string>&#65;&#x42;&#X43;&#233;&#x20AC;&#x1F600;&#xD800;&#1;&#0065;</string>"
        "<string><![CDATA[<dict> & &lt;]]>tail</string><string>a<!-- </string> -->b</string>"
        "<string>  spaced\t</string><string>two\r\nlines\r</string><string>\xff\xfe bad \xc3</string>"
        "<string></string><string/><string><![CDATA[]]></string></array>",
        // Keys: without values, repeated, in an array, two in a row, empty.
        "<dict><key>a</key><integer>1</integer><key>b</key><integer>2</integer><key>a</key><integer>3</integer>"
        "<key>nested</key><dict><key>dangling</key></dict><key>list</key><array><key>in array</key></array>"
        "<key>first</key><key>second</key><key></key><string>empty key</string>"
        "<key>k &amp; &#x41;</key><true/><key>last</key></dict>",
        // Comments, processing instructions and whitespace everywhere.
        "<!-- lead --><?pi x?>\n<dict>\n <!-- c --> <key>a</key> <!-- c --> <array> <?pi?> </array>\n</dict>",
        // Attributes with quoted brackets; closing tags with spaces.
        "<dict x=\"<>\" y='1'><key  >a</key  ><array z=\"a>b\"></array ></dict>",
    };
    for (const QByteArray &body : cases)
        expectSameAsLibplist(inPlist(body));
}

TEST(XmlPlistReader, TheDocumentShapesLibplistTakesReadTheSame)
{
    const QByteArray cases[] = {
        // No <plist> wrapper, or no header at all.
        "<dict><key>a</key><string>b</string></dict>",
        "<array/>",
        // A scalar root; what follows the root value is never looked at.
        "<plist><string>alone</string></plist>",
        "<plist><integer>5</integer> not xml at all",
        "<plist><array><true/></array></plist> garbage",
        // An empty root container takes what follows as its content.
        "<plist><array/><string>a</string><dict><key>k</key><true/></dict></plist>",
        "<plist><dict/><key>a</key><integer>1</integer></plist><key>b</key><integer>2</integer>",
        "<array/><plist>anything after",
        "<plist><dict/><key>dangling</key></plist>",
        // A doctype without an internal subset, quoted brackets inside it.
        "<!DOCTYPE plist PUBLIC \"-//x//[DTD]//EN\" \"http://x/>\"><plist><true/></plist>",
    };
    for (const QByteArray &text : cases)
        expectSameAsLibplist(text);
}

// Forms libplist lets through that are no XML and that no writer makes; the
// reader refuses them with a message.
TEST(XmlPlistReader, RefusesSloppyFormsLibplistTakes)
{
    const QByteArray cases[] = {
        inPlist("<string>&ampersand;</string>"),
        inPlist("<string>&lt x;</string>"),
        inPlist("<string>AT&</string>"),
        inPlist("<string>&# 65;</string>"),
        inPlist("<string>&#+65;</string>"),
        inPlist("<string>&#x0x41;</string>"),
        QByteArray("<plist><string>a") + QByteArray(1, '\0') + "b</string></plist>",
        inPlist("<dict><key>a</key><plist><true/></plist></dict>"),
        "<plist><plist><true/></plist></plist>",
    };
    for (const QByteArray &text : cases) {
        DecodeError error;
        EXPECT_FALSE(read(text, &error)) << text.toStdString();
        EXPECT_FALSE(error.message.isEmpty()) << text.toStdString();
        EXPECT_TRUE(readXmlWithLibplist(text)) << "no longer a deliberate difference: " << text.toStdString();
    }
}

TEST(XmlPlistReader, RefusesWhatLibplistRefuses)
{
    const QByteArray cases[] = {
        "", "   ", "<plist></plist>", "<plist/>", "<plist><array/>", "<plist><array></plist>",
        inPlist("<dict><true/></dict>"), inPlist("<dict><key/><true/></dict>"), inPlist("<string>a<b/></string>"),
        inPlist("<string>a</strin>"), inPlist("<string>a</string x>"), inPlist("<string>a&b</string>"),
        inPlist("<string>&#0;</string>"), inPlist("<string>&#x110000;</string>"), inPlist("<string>&#000000065;</string>"),
        inPlist("<String>a</String>"), inPlist("<array><!x></array>"), inPlist("<string><![CDATA[a</string>"),
        "<?xml version=\"1.0\"", "<!-- open", "<!DOCTYPE plist", "text", "\xef\xbb\xbf<plist><true/></plist>",
        "<plist><array></dict></plist>", "<plist></array></plist>", "<plist><dict x=\"></dict></plist>",
        inPlist("<array><string>unterminated</array>"),
        // libplist takes this one, but never did here: it may declare entities.
        "<!DOCTYPE plist [<!-- nothing -->]><plist><true/></plist>",
    };
    for (const QByteArray &text : cases) {
        DecodeError error;
        EXPECT_FALSE(read(text, &error)) << text.toStdString();
        EXPECT_FALSE(error.message.isEmpty()) << text.toStdString();
        EXPECT_FALSE(readXmlWithLibplist(text)) << text.toStdString();
    }
}

// Random soups of the format's pieces: where both readers accept a text they
// agree, and the reader accepts nothing libplist refuses.
TEST(XmlPlistReader, AgreesWithLibplistOnRandomTexts)
{
    const char *const tokens[] = {
        "<array>", "</array>", "<dict>", "</dict>", "<array/>", "<dict/>", "<key>k</key>", "<key>j</key>",
        "<key>", "</key>", "<true/>", "<false>", "</false>", "<string>", "</string>", "<integer>", "</integer>",
        "<real>", "</real>", "<date>", "</date>", "<data>", "</data>", "-12", "0x1f", "2.5e1", "QUJD", "=",
        "2001-02-03T04:05:06Z", "&amp;", "&#x41;", "&", ";", "<!--", "-->", "<![CDATA[", "]]>", "<?x", "?>",
        "<plist>", "</plist>", "<plist/>", " ", "\n", "a", "\"", "'", "<", ">", "/>", "<!DOCTYPE plist>",
    };
    std::mt19937 random(20261219);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(tokens) - 1);
    std::uniform_int_distribution<int> length(1, 30);
    int bothAccepted = 0;
    for (int round = 0; round < 40000; ++round) {
        std::string text = round % 2 ? "<plist>" : "";
        for (int n = length(random); n > 0; --n)
            text += tokens[pick(random)];
        const QByteArray bytes(text.data(), qsizetype(text.size()));
        const std::optional<Value> ours = read(bytes);
        const std::optional<Value> theirs = readXmlWithLibplist(bytes);
        if (ours && theirs) {
            ++bothAccepted;
            EXPECT_EQ(*ours, *theirs) << "[" << text << "]";
        } else if (ours && checkXmlPlist(bytes, kMaxDepth, kMaxDictionarySize, nullptr)) {
            ADD_FAILURE() << "only ours accepts [" << text << "]";
        }
    }
    EXPECT_GT(bothAccepted, 1000);
}

TEST(XmlPlistReader, RepeatedTextsAreSharedAndContainersHoldNoSlack)
{
    QByteArray body = "<array>";
    for (int i = 0; i < 40; ++i) {
        body += "<dict><key>Colour</key><string>#FFFFFFFF</string><key>Label</key><string>Topic "
                + QByteArray::number(i) + "</string></dict>";
    }
    body += "</array>";
    const std::optional<Value> value = read(inPlist(body));
    ASSERT_TRUE(value);
    const Array &records = *value->asArray();
    ASSERT_EQ(records.size(), 40u);
    EXPECT_EQ(records.capacity(), records.size());
    const Dictionary::Entry &first = records.front().asDictionary()->entries().front();
    const Dictionary::Entry &last = records.back().asDictionary()->entries().front();
    EXPECT_EQ(first.first.constData(), last.first.constData());
    EXPECT_EQ(first.second.asString()->constData(), last.second.asString()->constData());
}
