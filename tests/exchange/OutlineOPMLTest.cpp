/*
 * Checks the OPML export as exact strings for small documents and by parsing it back for a map
 * with awkward labels and a chain of a thousand levels. HostileMap supplies both the document and
 * the outline expected from it, as lines of depth and label. One test reads the export with Qt's
 * own XML reader, the other writes it to a file and hands it to xmllint and a Python script. Both
 * rebuild the depth by counting start and end tags, so a wrongly nested outline shows up as well
 * as a damaged label.
 */
#include "ExchangeTestSupport.h"

#include "exchange/OutlineOPML.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using namespace testing;

// Six lines joined by five carriage returns, with none after the body tag, because what follows
// begins with its own.
const QString kHeader = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<opml version=\"1.0\">\r<head>\r"
                                       "<title></title>\r</head>\r<body>");

TEST(OutlineOPML, WritesTheFifteenLineExample)
{
    const Document document = documentWith(
        {outlineTopic(QStringLiteral("A"), {outlineTopic(QStringLiteral("B")), outlineTopic(QStringLiteral("C"))}),
         outlineTopic(QStringLiteral("D"))});
    const QString opml = exportContentsAsOPML(document, QString());
    EXPECT_EQ(opml, kHeader + QStringLiteral("\r<outline text=\"A\">\r<outline text=\"B\"></outline>"
                                             "\r<outline text=\"C\"></outline>\r</outline>\r"
                                             "\r<outline text=\"D\"></outline>\r\r</body>\r</opml>"));
    // The header gives 6 lines, A with its children 4, D 1 and the closing tags 2. The return
    // written after each root, followed by the one that begins the next part, leaves 2 blank
    // lines, which makes 15.
    EXPECT_EQ(opml.split(u'\r').size(), 15);
    EXPECT_FALSE(opml.contains(u'\n'));
}

TEST(OutlineOPML, WritesAnEightLineDocumentWithoutTopics)
{
    Document noContents = Document::makeNew();
    noContents.contents.reset();
    Document noList = Document::makeNew();
    noList.contents->topics.reset();
    // Missing contents, a missing list and an empty list must give the same text: 6 header lines
    // and 2 closing ones.
    for (const Document &document : {noContents, noList, documentWith({})}) {
        const QString opml = exportContentsAsOPML(document, QString());
        EXPECT_EQ(opml, kHeader + QStringLiteral("\r</body>\r</opml>"));
        EXPECT_EQ(opml.split(u'\r').size(), 8);
    }
}

TEST(OutlineOPML, WritesChildlessTopicsOnOneLineAndAbsentLabelsEmpty)
{
    Topic childless = outlineTopic(QStringLiteral("A"));
    Topic noList = outlineTopic(QStringLiteral("B"));
    // An absent list of children must look the same as the empty one that outlineTopic sets. The
    // pictured topic has an image name but no label, and its text stays empty.
    noList.children.reset();
    Topic pictured = outlineTopic(std::nullopt);
    pictured.imageName = QStringLiteral("star");
    EXPECT_EQ(exportTopicAsOPML(childless), QStringLiteral("\r<outline text=\"A\"></outline>"));
    EXPECT_EQ(exportTopicAsOPML(noList), QStringLiteral("\r<outline text=\"B\"></outline>"));
    EXPECT_EQ(exportTopicAsOPML(pictured), QStringLiteral("\r<outline text=\"\"></outline>"));
}

TEST(OutlineOPML, EscapesMarkupAndLineBreaksAndDropsWhatXmlCannotCarry)
{
    // The label puts each special case between plain letters, so that the expected string shows
    // what went missing. Carriage return, line feed and tab become numeric references because an
    // XML parser turns literal ones in an attribute into spaces. The two control characters,
    // U+FFFE, U+FFFF and the unpaired surrogates disappear, leaving "gh", while the emoji, a valid
    // surrogate pair, stays.
    const QString label = QStringLiteral("a&b<c>d\"e\r\nf\tg") + QChar(0x01) + QChar(0x1F) + QChar(0xFFFE) + QChar(0xFFFF)
                          + QChar(0xD800) + QStringLiteral("h") + QChar(0xDC00) + QStringLiteral("]]>\U0001F600");
    EXPECT_EQ(exportTopicAsOPML(outlineTopic(label)),
              QStringLiteral("\r<outline text=\"a&amp;b&lt;c&gt;d&quot;e&#13;&#10;f&#9;gh]]&gt;\U0001F600\"></outline>"));
    EXPECT_TRUE(exportContentsAsOPML(Document::makeNew(), QStringLiteral("<T&\x02>")).contains(QStringLiteral("<title>&lt;T&amp;&gt;</title>")));
}

// Labels of every kind a hostile map may hold, one root each, and a chain
// of a thousand levels.
struct HostileMap
{
    QStringList labels{QStringLiteral("&<>\""), QStringLiteral("line\rbreak\nand\ttab"),
                       QStringLiteral("ctl") + QChar(0x00) + QChar(0x07) + QChar(0x1B) + QStringLiteral("end"),
                       QStringLiteral("non") + QChar(0xFFFE) + QChar(0xFFFF) + QStringLiteral("chars"),
                       QStringLiteral("lone") + QChar(0xDBFF) + QStringLiteral("high") + QChar(0xDFFF) + QStringLiteral("low"),
                       QStringLiteral("]]> <![CDATA[ x ]]>"), QStringLiteral("emoji \U0001F680\U0001F469\u200D\U0001F52C")};
    // Matches labels entry by entry: the same text without the characters that XML cannot carry. A
    // label added to one list needs its counterpart at the same place in the other.
    QStringList readable{QStringLiteral("&<>\""), QStringLiteral("line\rbreak\nand\ttab"), QStringLiteral("ctlend"),
                         QStringLiteral("nonchars"), QStringLiteral("lonehighlow"), QStringLiteral("]]> <![CDATA[ x ]]>"),
                         QStringLiteral("emoji \U0001F680\U0001F469\u200D\U0001F52C")};
    static constexpr int kChainDepth = 1000;

    Document document() const
    {
        QList<Topic> roots;
        for (const QString &label : labels)
            roots.append(outlineTopic(label));
        // The chain comes last among the roots, and expectedOutline relies on that by listing its
        // levels after the labels.
        roots.append(chainOf(kChainDepth, QStringLiteral("deep")));
        return documentWith(roots);
    }
    // Each label as read back, with its depth: "depth:label".
    QStringList expectedOutline() const
    {
        // Seven labels at depth 1 come first, then "1:deep" to "1000:deep", which makes 1007
        // lines.
        QStringList lines;
        for (const QString &label : readable)
            lines << QStringLiteral("1:") + label;
        for (int depth = 1; depth <= kChainDepth; ++depth)
            lines << QStringLiteral("%1:deep").arg(depth);
        return lines;
    }
};

TEST(OutlineOPML, AHostileMapParsesAndReadsBackItsLabels)
{
    const HostileMap map;
    QXmlStreamReader reader(exportContentsAsOPML(map.document(), QString()).toUtf8());
    QStringList outline;
    int depth = 0;
    // The loop also ends at a parse error, since atEnd is then true, so the error is checked
    // afterwards and before the outlines are compared.
    while (!reader.atEnd()) {
        reader.readNext();
        // The depth rises before it is written, so a root is recorded as 1, and each end tag takes
        // it back down.
        if (reader.isStartElement() && reader.name() == u"outline")
            outline << QStringLiteral("%1:").arg(++depth) + reader.attributes().value(QLatin1String("text")).toString();
        else if (reader.isEndElement() && reader.name() == u"outline")
            --depth;
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString() << " at line " << reader.lineNumber();
    EXPECT_EQ(outline, map.expectedOutline());
}

// The tools a person would check an export with: xmllint, listparser and
// python's own XML parser, which rebuilds the tree of labels.
TEST(OutlineOPML, AHostileExportPassesOutsideTools)
{
    // The system's python, where the Debian package of listparser is.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (python.isEmpty() || xmllint.isEmpty())
        GTEST_SKIP() << "python3 and xmllint are needed (scripts/install-deps)";
    const HostileMap map;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Export.opml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(exportContentsAsOPML(map.document(), QString()).toUtf8());
    // Closing writes out the buffered bytes before the other programs open the file by its path.
    file.close();

    QProcess lint;
    // The option --huge lifts the parser's built-in limit on nesting, which a thousand levels
    // would exceed.
    lint.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--huge"), path});
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();

    // Each outline as "depth:" and its label's UTF-8 in hexadecimal.
    const QString script = QStringLiteral(R"(
import sys, xml.etree.ElementTree as ET
import listparser
result = listparser.parse(open(sys.argv[1], encoding='utf-8', newline='').read())
if result.bozo:
    sys.exit('listparser: %s' % result.bozo_exception)
depth = 0
for event, element in ET.iterparse(sys.argv[1], events=('start', 'end')):
    if element.tag != 'outline':
        continue
    if event == 'start':
        depth += 1
        print('%d:%s' % (depth, element.get('text').encode('utf-8').hex()))
    else:
        depth -= 1
)");
    QProcess check;
    check.start(python, {QStringLiteral("-c"), script, path});
    ASSERT_TRUE(check.waitForFinished(60000));
    // The script exits with a failure when listparser flags the file or when Python raises an
    // exception, and its error output then explains the failed assertion.
    ASSERT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    QStringList expected;
    for (const QString &line : map.expectedOutline()) {
        // The first colon ends the depth, and the rest is turned into hexadecimal like the
        // script's output: "1:ctlend" becomes "1:63746c656e64". This keeps the label that contains
        // line breaks on one output line.
        const qsizetype colon = line.indexOf(u':');
        expected << line.left(colon + 1) + QString::fromLatin1(line.mid(colon + 1).toUtf8().toHex());
    }
    EXPECT_EQ(QString::fromUtf8(check.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts), expected);
}

} // namespace
} // namespace corvantis
