/*
 * Builds a map of a hundred thousand topics in memory, writes it as a package and reads it back,
 * expecting equal contents. One counter numbers the topics and also ends the building, so the loop
 * over chains and the recursion inside a chain stop at the same total. The written body must stay
 * within plist::kMaxInputSize too.
 */
#include "document/Document.h"
#include "platform/plist/Plist.h"

#include <gtest/gtest.h>

using namespace corvantis;

namespace {

constexpr int kTopicCount = 100000;

// Lines of thought run deep in an outline: a central topic and chains of
// this many topics below it.
constexpr int kChainLength = 100;

// A map of kTopicCount topics, dressed as topics made in the program are.
class MapBuilder
{
public:
    Contents contents()
    {
        Contents contents;
        contents.topics->append(topic(std::nullopt, 0));
        Topic &root = contents.topics->first();
        // The root took number 0, so 99,999 topics remain: 999 full chains of 100 and a last one
        // that the counter cuts off at 99.
        while (m_made < kTopicCount)
            root.children->append(chain(*root.identifier, 1));
        return contents;
    }

    int made() const { return m_made; }

private:
    Topic chain(const QString &parent, int level)
    {
        Topic head = topic(parent, level);
        if (level < kChainLength && m_made < kTopicCount)
            head.children->append(chain(*head.identifier, level + 1));
        return head;
    }

    Topic topic(const std::optional<QString> &parent, int level)
    {
        const int number = m_made++;
        Topic topic(QStringLiteral("6F1C2B3A-0000-4000-8000-%1").arg(number, 12, 10, QLatin1Char('0')));
        topic.parentIdentifier = parent;
        topic.label = QStringLiteral("Idea %1").arg(number);
        // Chain heads go to the left, the rest to the right. The remainder runs from 0 to 6, so y
        // runs from -120 to 120; number 5 gives (5 - 3) * 40 = 80.
        topic.position = Point{level == 1 ? -160.0 : 160.0, (number % 7 - 3) * 40.0};
        topic.style->fontSize = 14;
        topic.style->textColor = QColor(34, 34, 34);
        if (parent) {
            topic.branch = Branch();
            topic.branch->style->lineWidth = 2;
        }
        return topic;
    }

    int m_made = 0;
};

} // namespace

TEST(LargeDocument, HundredThousandTopicsReadBackWhatWasWritten)
{
    MapBuilder builder;
    Document document = Document::makeNew();
    document.contents = builder.contents();
    ASSERT_EQ(builder.made(), kTopicCount);

    DocumentWriteError writeError;
    const std::optional<PackageFolder> package = document.write(&writeError);
    ASSERT_TRUE(package) << writeError.message.toStdString();
    const std::optional<QByteArray> contents = package->file("Contents.plist")->read();
    ASSERT_TRUE(contents);
    EXPECT_LE(contents->size(), plist::kMaxInputSize);

    DocumentReadError readError;
    const std::optional<Document> reread = Document::read(*package, &readError);
    ASSERT_TRUE(reread) << readError.message.toStdString();
    EXPECT_EQ(reread->contents, document.contents);
}
