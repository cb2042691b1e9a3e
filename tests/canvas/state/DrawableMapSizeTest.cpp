#include "canvas/state/DrawableMapSize.h"

#include <gtest/gtest.h>

using namespace corvantis;

namespace {

// Two roots; the first holds a folded topic with two children.
Document sample()
{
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
    EXPECT_EQ(countTopics(sample(), 100), 6);
    EXPECT_EQ(countTopics(Document::makeNew(), 100), 0);
    Document bodiless = sample();
    bodiless.contents.reset();
    EXPECT_EQ(countTopics(bodiless, 100), 0);
}

TEST(DrawableMapSize, RefusesMoreTopicsThanTheBound)
{
    EXPECT_FALSE(tooLargeToDraw(sample(), 6));
    const std::optional<QString> refusal = tooLargeToDraw(sample(), 5);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, QStringLiteral("The mind map has more than 5 topics, more than can be shown."));
    EXPECT_FALSE(tooLargeToDraw(sample()));
}

} // namespace
