/*
 * Checks the plain text outline against exact strings, from whole documents down to a single
 * topic. Depth is written as leading tabs, line feeds separate the topics inside one root's tree,
 * and a carriage return ends each root. The cases cover missing data, the choice of name,
 * characters that would break this layout, and great depth.
 */
#include "ExchangeTestSupport.h"

#include "exchange/OutlineText.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using namespace testing;

TEST(OutlineText, WritesTheExampleWithLineFeedsInsideATreeAndACarriageReturnAfterEach)
{
    EXPECT_EQ(exportContentsAsText(exampleDocument()), QStringLiteral("A\n\tB\n\t\tC\n\tD\rE\r"));
}

TEST(OutlineText, IsEmptyWithoutContentsOrTopics)
{
    Document noContents = Document::makeNew();
    noContents.contents.reset();
    Document noList = Document::makeNew();
    noList.contents->topics.reset();
    for (const Document &document : {noContents, noList, documentWith({})})
        EXPECT_EQ(exportContentsAsText(document), QString());
}

TEST(OutlineText, NamesTopicsByLabelThenImageNameThenNothing)
{
    Topic empty = outlineTopic(QString());
    empty.imageName = QStringLiteral("star");
    Topic unlabelled = outlineTopic(std::nullopt);
    unlabelled.imageName = QStringLiteral("photo.png");
    Topic bare = outlineTopic(std::nullopt);
    Topic deep = outlineTopic(QStringLiteral("A"), {outlineTopic(QStringLiteral("B"), {outlineTopic(QStringLiteral("C"), {bare})})});

    EXPECT_EQ(exportContentsAsText(documentWith({outlineTopic(QStringLiteral("A"))})), QStringLiteral("A\r"));
    // A present label wins even when it is empty.
    EXPECT_EQ(exportContentsAsText(documentWith({empty})), QStringLiteral("\r"));
    EXPECT_EQ(exportContentsAsText(documentWith({unlabelled})), QStringLiteral("photo.png\r"));
    // The nameless topic at level 3 still gets its line of three tabs. No carriage return follows,
    // because that belongs to the export of a list of roots.
    EXPECT_EQ(exportTopicAsText(deep, 0), QStringLiteral("A\n\tB\n\t\tC\n\t\t\t"));
}

TEST(OutlineText, WritesTabsAndLineBreaksInsideNamesAsSpaces)
{
    // The start level of 1 gives the topic one tab and its child two. Spaces around " kept "
    // survive, and folding the topic does not hide its child.
    Topic topic = outlineTopic(QStringLiteral("one\ttwo\rthree\nfour"), {outlineTopic(QStringLiteral(" kept "))});
    topic.fold = true;
    EXPECT_EQ(exportTopicAsText(topic, 1), QStringLiteral("\tone two three four\n\t\t kept "));
}

TEST(OutlineText, WritesEveryTopicsRootOnce)
{
    const QList<Topic> roots{outlineTopic(QStringLiteral("X"), {outlineTopic(QStringLiteral("Y"))}), outlineTopic(QStringLiteral("Z"))};
    EXPECT_EQ(exportTopicsAsText(roots), QStringLiteral("X\n\tY\rZ\r"));
}

TEST(OutlineText, WritesAThousandLevelChain)
{
    const QString text = exportTopicAsText(chainOf(1000, QStringLiteral("n")), 0);
    // A thousand topics need 999 separators, and the deepest one is indented by 999 tabs.
    EXPECT_EQ(text.count(u'\n'), 999);
    EXPECT_TRUE(text.endsWith(QString(999, u'\t') + QStringLiteral("n")));
}

} // namespace
} // namespace corvantis
