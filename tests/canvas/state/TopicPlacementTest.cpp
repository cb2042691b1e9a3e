/*
 * Checks where a new child, sibling or floating topic is placed and how it is dressed from its
 * parent, its neighbours and the theme. The first tests call the position functions alone; the
 * Placement tests build whole topics, where the position is one field beside identifier, style and
 * branch. Child and sibling positions are offsets from the parent. The theme controller carries
 * the turn of the colours from one call to the next, so the order of calls within a test decides
 * the colours expected.
 */
#include "canvas/state/TopicPlacement.h"

#include "model/Uuid.h"
#include "themes/ThemeController.h"

#include "canvas/state/CanvasItemBuilders.h"

#include <gtest/gtest.h>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

// Items of a root, a child, and so on, placed by frame centre; `position` is
// the stored one.
CanvasItem itemAt(const QString &identifier, const std::optional<QString> &parent, double midX, double midY,
                  std::optional<Point> position = std::nullopt, QStringList children = {}, double width = 100,
                  double height = 40)
{
    // Frame and stored position are independent here, so a test can give them different values and
    // show which of the two a function reads.
    return makeItem({identifier, parent, frameAround(midX, midY, width, height), position, std::move(children)});
}

const QColor kRed(Qt::red), kGreen(Qt::green), kBlue(Qt::blue);

// The font sizes 21 and 30 differ so that a test can tell the topic style from the floating one,
// and the three colours differ so that their turn can be followed.
Theme threeColourTheme()
{
    Theme theme(QStringLiteral("00000000-0000-4000-8000-000000000001"));
    theme.templateColors = QList<QColor>{kRed, kGreen, kBlue};
    theme.topic = TopicStyle{};
    theme.topic->imageSize = TopicImageSize::large;
    theme.topic->fontSize = 21;
    theme.floatingTopic = TopicStyle{};
    theme.floatingTopic->fontSize = 30;
    theme.branch = BranchStyle{};
    theme.branch->lineWidth = 2;
    return theme;
}

class Placement : public ::testing::Test
{
protected:
    // Identifiers come out as NEW-1, NEW-2 and so on. The function reads `made` through `this`
    // when it is called, which is after all members are set up.
    ScopedUuidGenerator uuids{[this] { return QStringLiteral("NEW-%1").arg(++made); }};
    // Also shows when no identifier was taken: it then stays 0.
    int made = 0;
    ThemeController colors;
    Theme theme = threeColourTheme();
};

} // namespace

TEST(ChildTopicPosition, AFirstChildGoesStraightOutAwayFromTheGrandparent)
{
    // The distance is half the parent's width plus 110, so a width of 200 gives 100 + 110 = 210.
    const CanvasItem root = itemAt("R", std::nullopt, 0, 0, Point{}, {}, 200);
    EXPECT_EQ(childTopicPosition(root, {root}), (Point{210, 0}));
    // However wide the parent, its first child is not held to cover it.
    const CanvasItem wide = itemAt("R", std::nullopt, 0, 0, Point{}, {}, 400);
    EXPECT_EQ(childTopicPosition(wide, {wide}), (Point{310, 0}));

    const QList<CanvasItem> items{itemAt("R", std::nullopt, 0, 0, Point{}, {"L", "E"}),
                                  itemAt("L", "R", -300, 0, Point{-300, 0}, {}, 60),
                                  itemAt("E", "R", 0, 100, Point{0, 100}, {}, 60)};
    // L lies left of its parent R, so its child goes further left: -(30 + 110) = -140.
    EXPECT_EQ(childTopicPosition(items.at(1), items), (Point{-140, 0}));
    // E lies straight below R with the same centre x, and this tie goes to the left as well.
    EXPECT_EQ(childTopicPosition(items.at(2), items), (Point{-140, 0}));
}

TEST(ChildTopicPosition, ContinuesTheColumnOfTheMostRecentlyAddedChild)
{
    // Most children on the right, the last one added on the left.
    const QList<CanvasItem> items{itemAt("R", std::nullopt, 0, 0, Point{}, {"A", "B", "C", "D"}),
                                  itemAt("A", "R", 300, -50, Point{300, -50}),
                                  itemAt("B", "R", 300, 50, Point{300, 50}),
                                  itemAt("C", "R", -300, 0, Point{-290, 0}, {}, 100, 60),
                                  itemAt("D", "R", -300, -80, Point{-310, -80})};
    // D was added last and is on the left, so only C and D count. C is the lower of them: its
    // stored x of -290 is kept, and y is its stored 0 plus half its height, 30, plus 40, which
    // makes 70.
    EXPECT_EQ(childTopicPosition(items.at(0), items), (Point{-290, 70}));

    // The most recent child is not on the canvas: placed as a first child.
    CanvasItem parent = items.at(0);
    // The new last child has no item in the list, so there is no column to continue although four
    // siblings are shown. The result is the first child's place, 50 + 110 = 160.
    parent.proxy.edit().topic.children->append(Topic(QStringLiteral("Hidden")));
    EXPECT_EQ(childTopicPosition(parent, items), (Point{160, 0}));
    // Nor is one without an identifier.
    parent.proxy.edit().topic.children->last().identifier.reset();
    EXPECT_EQ(childTopicPosition(parent, items), (Point{160, 0}));
}

TEST(ChildTopicPosition, TheLowestSiblingDecidesAndTiesGoToTheLaterOne)
{
    const QList<CanvasItem> noPosition{itemAt("R", std::nullopt, 0, 0, Point{}, {"A"}),
                                       itemAt("A", "R", 300, 0, std::nullopt, {}, 100, 30)};
    // A missing stored position counts as (0, 0), even though the frame is at x 300: 0 + 15 + 40 =
    // 55.
    EXPECT_EQ(childTopicPosition(noPosition.at(0), noPosition), (Point{0, 55}));

    const QList<CanvasItem> level{itemAt("R", std::nullopt, 0, 0, Point{}, {"A", "B"}),
                                  itemAt("B", "R", 300, 60, Point{280, 60}, {}, 100, 40),
                                  itemAt("A", "R", 300, 60, Point{320, 70}, {}, 100, 20)};
    // Both frames are centred at y 60, so the later item in the list, A, decides: 70 + 10 + 40 =
    // 120 with its x of 320. B would give the same y, 60 + 20 + 40, so x alone tells the two
    // apart. B's lower bottom edge does not count.
    EXPECT_EQ(childTopicPosition(level.at(0), level), (Point{320, 120}));
}

TEST(SiblingTopicPosition, TakesTheItemsXAndGoesBelowTheLowestSiblingOnItsSide)
{
    const QList<CanvasItem> items{itemAt("R", std::nullopt, 0, 0, Point{}, {"A", "B", "L"}),
                                  itemAt("A", "R", 300, -50, Point{250, -50}),
                                  itemAt("B", "R", 300, 50, Point{350, 50}, {}, 100, 60),
                                  itemAt("L", "R", -300, 0, Point{-300, 0})};
    // The x is A's own 250, while the y comes from B, the lowest on the right: 50 + 30 + 40 = 120.
    EXPECT_EQ(siblingTopicPosition(items.at(1), items), (Point{250, 120}));
    // L is alone on the left, so it is measured from itself: 0 + 20 + 40 = 60.
    EXPECT_EQ(siblingTopicPosition(items.at(3), items), (Point{-300, 60}));
    // A root, an item whose parent is not in the list and an empty list all give the zero point.
    EXPECT_EQ(siblingTopicPosition(items.at(0), items), (Point{}));
    EXPECT_EQ(siblingTopicPosition(itemAt("O", "X", 0, 0, Point{5, 5}), items), (Point{}));
    EXPECT_EQ(siblingTopicPosition(items.at(1), {}), (Point{}));
}

TEST(FloatingTopicPosition, GoesCentredBelowTheContent)
{
    EXPECT_EQ(floatingTopicPosition({}), (Point{}));
    // The frames are all centred at 0, so the content can only come from the stored positions: R
    // covers x -40 to 60 and S covers 175 to 225. The middle is 92.5, and the lowest edge 45 plus
    // 110 gives 155.
    const QList<CanvasItem> items{itemAt("R", std::nullopt, 0, 0, Point{10, 20}),
                                  itemAt("S", std::nullopt, 0, 0, Point{200, 20}, {}, 50, 50)};
    // Content (-40, -5, 265, 50) grown by 110 on every side.
    EXPECT_EQ(floatingTopicPosition(items), (Point{92.5, 155}));
    // Without a floating item the content is not grown.
    EXPECT_EQ(floatingTopicPosition({itemAt("C", "R", 0, 0, Point{10, 20})}), (Point{10, 40}));
}

TEST_F(Placement, ChildrenOfARootTakeTheThemeStyleInTurnAndGrandchildrenConsumeAColour)
{
    const CanvasItem root = itemAt("R", std::nullopt, 0, 0, Point{});
    const CanvasItem child = itemAt("C", "R", 300, 0, Point{300, 0});
    QList<QColor> shown;
    for (int i = 0; i < 4; ++i) {
        const Topic topic = makeChildTopic(root, theme, {root}, colors);
        shown << *topic.style->borderColor;
        EXPECT_EQ(topic.style->imageTintColor, topic.style->borderColor);
        EXPECT_EQ(topic.branch->style->lineColor, topic.style->borderColor);
        EXPECT_EQ(topic.style->fontSize, 21);
        EXPECT_EQ(topic.branch->style->lineWidth, 2);
        // The grandchild takes blue, the third colour, although its own style is its parent's and
        // does not show it. The next child of the root therefore starts again at red.
        if (i == 1) {
            const Topic grandchild = makeChildTopic(child, theme, {root, child}, colors);
            EXPECT_EQ(grandchild.style, child.proxy->style());
        }
    }
    EXPECT_EQ(shown, (QList<QColor>{kRed, kGreen, kRed, kGreen}));

    // A new controller starts at the first colour. Without a grandchild in between, all three
    // appear before red returns.
    ThemeController fresh;
    QList<QColor> inTurn;
    for (int i = 0; i < 4; ++i)
        inTurn << *makeChildTopic(root, theme, {root}, fresh).style->borderColor;
    EXPECT_EQ(inTurn, (QList<QColor>{kRed, kGreen, kBlue, kRed}));
}

TEST_F(Placement, AChildIsAFreshTopicLinkedToItsParentAndPlacedBesideIt)
{
    const CanvasItem root = itemAt("R", std::nullopt, 0, 0, Point{}, {}, 200);
    const Topic topic = makeChildTopic(root, theme, {root}, colors);
    EXPECT_EQ(topic.identifier, QStringLiteral("NEW-1"));
    EXPECT_EQ(topic.parentIdentifier, QStringLiteral("R"));
    EXPECT_EQ(topic.position, (Point{210, 0}));
    // Stored as false, and the two lists below as empty lists, rather than left absent.
    EXPECT_EQ(topic.fold, false);
    EXPECT_EQ(topic.children, QList<Topic>());
    EXPECT_EQ(topic.tags, QStringList());
    EXPECT_FALSE(topic.label || topic.imageName || topic.note || topic.absoluteFrame);
}

TEST_F(Placement, AChildOfANonRootKeepsTheParentsStyleButTheThemesImageSize)
{
    // P has a parent, so it is no root and its children inherit from it. Blue is not the first
    // colour in turn, so a blue border must come from P.
    CanvasItem parent = itemAt("P", "R", 300, 0, Point{300, 0});
    parent.proxy.edit().topic.style = TopicStyle{};
    parent.proxy.edit().topic.style->borderColor = kBlue;
    parent.proxy.edit().topic.style->imageSize = TopicImageSize::small;
    parent.proxy.edit().topic.branch = Branch{BranchStyle{}};
    parent.proxy.edit().topic.branch->style->lineColor = kBlue;

    Topic topic = makeChildTopic(parent, theme, {parent}, colors);
    EXPECT_EQ(topic.style->borderColor, kBlue);
    EXPECT_EQ(topic.style->imageSize, TopicImageSize::large);
    EXPECT_EQ(topic.branch->style, parent.proxy.edit().topic.branch->style);
    // One colour was taken from the turn, though the topic shows the parent's blue.
    EXPECT_EQ(colors.nextColorIndex(), 1);

    // With no image size in the theme the child gets none; the parent's small size is not used in
    // its place. The same holds when the theme has no topic style at all, while the rest of the
    // parent's style still passes on.
    theme.topic->imageSize.reset();
    topic = makeChildTopic(parent, theme, {parent}, colors);
    EXPECT_EQ(topic.style->imageSize, std::nullopt);
    theme.topic.reset();
    topic = makeChildTopic(parent, theme, {parent}, colors);
    EXPECT_EQ(topic.style->imageSize, std::nullopt);
    EXPECT_EQ(topic.style->borderColor, kBlue);

    parent.proxy.edit().topic.style.reset();
    EXPECT_EQ(makeChildTopic(parent, theme, {parent}, colors).style, std::nullopt);
}

TEST_F(Placement, AutomaticBranchWidthsNarrowByOneDownToOne)
{
    struct Case
    {
        double width;
        std::optional<bool> autoLineWidth;
        double expected;
    };
    // With the automatic width on, a child gets the parent's width less one, but at least 1: 4
    // gives 3, and 1.5 would give 0.5 and is held at 1. Off and unset both keep the width.
    for (const Case &c : {Case{4, true, 3}, Case{1.5, true, 1}, Case{1, true, 1}, Case{4, false, 4},
                          Case{4, std::nullopt, 4}}) {
        CanvasItem parent = itemAt("P", "R", 300, 0);
        parent.proxy.edit().topic.branch = Branch{BranchStyle{}};
        parent.proxy.edit().topic.branch->style->lineWidth = c.width;
        parent.proxy.edit().topic.branch->style->autoLineWidth = c.autoLineWidth;
        EXPECT_EQ(makeChildTopic(parent, theme, {parent}, colors).branch->style->lineWidth, c.expected)
            << "width " << c.width;

        // A sibling keeps the item's width.
        const QList<CanvasItem> items{itemAt("R", std::nullopt, 0, 0, Point{}, {"P"}), parent};
        // The list must hold R here, since a sibling is made only when the item's parent is found;
        // otherwise the result would be empty and must not be dereferenced.
        EXPECT_EQ(makeSiblingTopic(parent, theme, items, colors)->branch->style->lineWidth, c.width);
    }
}

TEST_F(Placement, BranchStyleFallsBackOnTheThemeAndMayStayAbsent)
{
    const CanvasItem bare = itemAt("P", "R", 300, 0);
    // The parent has no branch to copy, so the theme's branch style is taken over unchanged.
    EXPECT_EQ(makeChildTopic(bare, theme, {bare}, colors).branch->style, theme.branch);

    theme.branch.reset();
    const Topic topic = makeChildTopic(bare, theme, {bare}, colors);
    ASSERT_TRUE(topic.branch.has_value());
    EXPECT_EQ(topic.branch->style, std::nullopt);
}

TEST_F(Placement, AFirstLevelTopicWithoutThemeStylesOrColours)
{
    const CanvasItem root = itemAt("R", std::nullopt, 0, 0, Point{});
    theme.topic.reset();
    Topic topic = makeChildTopic(root, theme, {root}, colors);
    // No style is made up to carry the colour, but the branch still gets it.
    EXPECT_EQ(topic.style, std::nullopt);
    EXPECT_EQ(topic.branch->style->lineColor, kRed);

    Theme plain = threeColourTheme();
    plain.templateColors = QList<QColor>();
    topic = makeChildTopic(root, plain, {root}, colors);
    // With an empty colour list the topic falls back on black, and the turn does not advance: the
    // index stays at the 1 left by the red topic above.
    EXPECT_EQ(topic.style->borderColor, QColor(Qt::black));
    EXPECT_EQ(topic.style->imageTintColor, QColor(Qt::black));
    EXPECT_EQ(topic.branch->style->lineColor, QColor(Qt::black));
    EXPECT_EQ(colors.nextColorIndex(), 1);
}

TEST_F(Placement, SiblingsOfRootsOrParentlessTopicsAreRefusedWithoutTakingAColour)
{
    const QList<CanvasItem> items{itemAt("R", std::nullopt, 0, 0, Point{}, {"A"}), itemAt("A", "R", 300, 0)};
    CanvasItem unknown = items.at(1);
    // With the flag unset it is not known whether the topic is a root, and it is refused like one.
    unknown.proxy.edit().isFloating.reset();
    EXPECT_EQ(makeSiblingTopic(items.at(0), theme, items, colors), std::nullopt);
    EXPECT_EQ(makeSiblingTopic(unknown, theme, items, colors), std::nullopt);
    EXPECT_EQ(makeSiblingTopic(items.at(1), theme, {}, colors), std::nullopt);
    EXPECT_EQ(makeSiblingTopic(itemAt("O", "X", 0, 0), theme, items, colors), std::nullopt);
    // The index is unset until a first colour is taken, so this shows that no refusal used one up.
    EXPECT_EQ(colors.nextColorIndex(), std::nullopt);
    EXPECT_EQ(made, 0);
}

TEST_F(Placement, ASiblingOfAFirstLevelTopicIsDressedAsFirstLevel)
{
    QList<CanvasItem> items{itemAt("R", std::nullopt, 0, 0, Point{}, {"A", "B"}),
                            itemAt("A", "R", 300, -40, Point{260, -40}), itemAt("B", "R", 300, 40, Point{340, 40})};
    items[1].proxy.edit().topic.style = TopicStyle{};
    items[1].proxy.edit().topic.style->fontSize = 9;

    std::optional<Topic> topic = makeSiblingTopic(items.at(1), theme, items, colors);
    ASSERT_TRUE(topic);
    EXPECT_EQ(topic->identifier, QStringLiteral("NEW-1"));
    EXPECT_EQ(topic->parentIdentifier, QStringLiteral("R"));
    // A's own x with B's y: 40 + 20 + 40 = 100.
    EXPECT_EQ(topic->position, (Point{260, 100}));
    EXPECT_EQ(topic->fold, false);
    // The theme's 21 and not the 9 of the topic it is made from.
    EXPECT_EQ(topic->style->fontSize, 21);
    EXPECT_EQ(topic->style->borderColor, kRed);
    EXPECT_EQ(topic->branch->style->lineColor, kRed);

    // Deeper down, the item's own style with the theme's image size.
    const QList<CanvasItem> deeper{itemAt("A", "R", 300, 0, Point{300, 0}, {"A1"}), itemAt("A1", "A", 500, 0)};
    CanvasItem deep = deeper.at(1);
    deep.proxy.edit().topic.style = items[1].proxy->style();
    topic = makeSiblingTopic(deep, theme, {deeper.at(0), deep}, colors);
    EXPECT_EQ(topic->style->fontSize, 9);
    EXPECT_EQ(topic->style->imageSize, TopicImageSize::large);
    EXPECT_EQ(topic->style->borderColor, std::nullopt);
    // The deeper sibling used up a colour too, although its style has no border colour.
    EXPECT_EQ(colors.nextColorIndex(), 2);
}

TEST_F(Placement, AFloatingTopicTakesTheFloatingStyleAndNoColour)
{
    const QList<CanvasItem> items{itemAt("R", std::nullopt, 0, 0, Point{10, 20})};
    const Topic topic = makeFloatingTopic(theme, items);
    EXPECT_EQ(topic.identifier, QStringLiteral("NEW-1"));
    EXPECT_EQ(topic.parentIdentifier, std::nullopt);
    EXPECT_EQ(topic.branch, std::nullopt);
    EXPECT_EQ(topic.fold, false);
    EXPECT_EQ(topic.style, theme.floatingTopic);
    // The root's box ends at 20 + 20 = 40, and the margin of 110 brings it to 150.
    EXPECT_EQ(topic.position, (Point{10, 150}));
    EXPECT_EQ(colors.nextColorIndex(), std::nullopt);

    theme.floatingTopic.reset();
    EXPECT_EQ(makeFloatingTopic(theme, {}).style, std::nullopt);
    EXPECT_EQ(makeFloatingTopic(theme, {}).position, (Point{}));
}
