/*
 * Checks how topics are counted and the two refusals that rest on the count: one for showing a
 * document, one for an edit that would enlarge it. A refusal is an optional text, and an empty
 * optional means that the map or the edit is accepted.
 */
#include "canvas/state/DrawableMapSize.h"

#include <gtest/gtest.h>

using namespace corvantis;

namespace {

// Two roots; the first holds a folded topic with two children.
Document sample()
{
    // Built from the inside out: a topic is copied into its parent's list, so its own children
    // must be complete before that.
    Topic folded(QStringLiteral("F"));
    folded.fold = true;
    folded.children = QList<Topic>{Topic(QStringLiteral("F1")), Topic(QStringLiteral("F2"))};
    Topic first(QStringLiteral("R1"));
    first.children = QList<Topic>{folded, Topic(QStringLiteral("B"))};
    Document document = Document::makeNew();
    document.contents->topics = QList<Topic>{first, Topic(QStringLiteral("R2"))};
    return document;
}

TEST(DrawableMapSize, CountsEveryTopicFoldedOnesIncluded)
{
    // R1, F, F1, F2, B and R2 make six.
    EXPECT_EQ(countTopics(sample(), 100), 6);
    EXPECT_EQ(countTopics(Document::makeNew(), 100), 0);
    // A document without contents counts as zero, like one without topics.
    Document bodiless = sample();
    bodiless.contents.reset();
    EXPECT_EQ(countTopics(bodiless, 100), 0);
}

TEST(DrawableMapSize, RefusesMoreTopicsThanTheBound)
{
    // The bound is inclusive: six topics pass a bound of 6 and fail a bound of 5.
    EXPECT_FALSE(tooLargeToDraw(sample(), 6));
    const std::optional<QString> refusal = tooLargeToDraw(sample(), 5);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, QStringLiteral("The mind map has more than 5 topics, more than can be shown."));
    EXPECT_FALSE(tooLargeToDraw(sample()));
}

// An edit is refused when the map it makes could not be shown (more topics
// than the bound) or saved (a topic deeper than the stored form holds).
TEST(DrawableMapSize, RefusesGrowthPastTheBoundOrTheDepth)
{
    const QString tooMany = QStringLiteral("The mind map would hold more than 8 topics, more than can be shown. "
                                           "Nothing was changed.");
    const QString tooDeep = QStringLiteral("Topics would be nested deeper than 254 levels, which could not be saved. "
                                           "Nothing was changed.");
    // The additions are counted on top of the six topics of sample(), against a bound of 8: 6 + 2
    // = 8 passes, 6 + 3 = 9 is refused. The last row adds nothing and is still refused, so the
    // depth is tested even when the count does not grow.
    struct Case
    {
        const char *name;
        qsizetype addedTopics;
        int deepestLevel;
        std::optional<QString> refusal;
    };
    const QList<Case> cases = {
        {"up to the bound", 2, 3, std::nullopt},
        {"one past the bound", 3, 3, tooMany},
        {"far past the bound", 500000, 1, tooMany},
        {"at the deepest level", 1, kMaxTopicDepth, std::nullopt},
        {"one level deeper", 1, kMaxTopicDepth + 1, tooDeep},
        {"nothing added, a subtree moved one level deeper", 0, kMaxTopicDepth + 1, tooDeep},
    };
    for (const Case &c : cases)
        EXPECT_EQ(growthRefusal(sample(), c.addedTopics, c.deepestLevel, 8), c.refusal) << c.name;
}

} // namespace
