/*
 * Checks how the canvas works out on which side of its parent an item is drawn, which children lie
 * on a given side, and which sibling comes next above or below. The answers depend on the item
 * list passed in: the parent is found there by identifier, and the centres of the frames are
 * compared. An item whose parent is not in the list, or whose facts are unknown, has no side
 * beside a parent and so no neighbours.
 */
#include "canvas/state/CanvasSides.h"

#include "canvas/state/CanvasItemBuilders.h"

#include <gtest/gtest.h>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

// A parent item at (midX, midY) that has children, or a child of `parent`.
CanvasItem parentAt(const QString &identifier, double midX, double midY = 0, QStringList children = {"-"})
{
    // The one-entry default for `children` matters: a parent built with an empty list gets no
    // children on any side, whatever the other items say.
    return makeItem({identifier, std::nullopt, frameAround(midX, midY), std::nullopt, std::move(children)});
}

CanvasItem childAt(const QString &identifier, const QString &parent, double midX, double midY,
                   double height = 40)
{
    return makeItem({identifier, parent, frameAround(midX, midY, 100, height)});
}

} // namespace

TEST(SideOfParent, ComparesCentresAsDrawn)
{
    const CanvasItem parent = parentAt("P", 100);
    // The parent's centre is at x = 100. A child at 40 is before it, one exactly at 100 counts as
    // before too, and 100.5 is already after. O names a parent that is not in the list, so it is
    // on `main` like the root.
    const QList<CanvasItem> items{parent, childAt("L", "P", 40, 0), childAt("E", "P", 100, 50),
                                  childAt("R", "P", 100.5, 0), childAt("O", "X", 400, 0)};
    EXPECT_EQ(sideOfParent(items.at(0), items), CanvasItemLayout::main);
    EXPECT_EQ(sideOfParent(items.at(1), items), CanvasItemLayout::beforeParent);
    EXPECT_EQ(sideOfParent(items.at(2), items), CanvasItemLayout::beforeParent);
    EXPECT_EQ(sideOfParent(items.at(3), items), CanvasItemLayout::afterParent);
    EXPECT_EQ(sideOfParent(items.at(4), items), CanvasItemLayout::main);

    CanvasItem unknown = items.at(3);
    // With the floating fact unknown, the item is treated as having no parent side, although its
    // parent is in the list.
    unknown.proxy.edit().isFloating.reset();
    EXPECT_EQ(sideOfParent(unknown, items), CanvasItemLayout::main);

    // Measured against the first item that bears the parent identifier.
    const QList<CanvasItem> twins{parentAt("P", 0), parentAt("P", 500), childAt("C", "P", 250, 0)};
    // 250 lies right of the first P at 0 but left of the second at 500, so the result shows which
    // of them was used.
    EXPECT_EQ(sideOfParent(twins.at(2), twins), CanvasItemLayout::afterParent);
}

// A child's side depends on the list it is looked up in. `items.mid(1, 2)` keeps R1 and L1 but
// drops the parent, so both move to `main` and are sorted together, L1 at y = 10 before R1 at 80.
TEST(ChildItemsOnSide, SortsEachSideTopToBottomKeepingTies)
{
    const CanvasItem parent = parentAt("P", 0);
    const QList<CanvasItem> items{parent,
                                  childAt("R1", "P", 200, 80),
                                  childAt("L1", "P", -200, 10),
                                  childAt("R2", "P", 200, -40),
                                  childAt("R3", "P", 200, 80, 10),
                                  childAt("O", "Q", 200, 0)};
    // R2 at y = -40 moves to the front. R1 and R3 share the centre y = 80 and keep their list
    // order despite their different heights. O belongs to Q and is left out.
    EXPECT_EQ(identifiersOf(childItemsOnSide(parent, CanvasItemLayout::afterParent, items)),
              (QStringList{"R2", "R1", "R3"}));
    EXPECT_EQ(identifiersOf(childItemsOnSide(parent, CanvasItemLayout::beforeParent, items)), (QStringList{"L1"}));
    // The topic is on the canvas with its children: none of them is on `main`.
    EXPECT_TRUE(childItemsOnSide(parent, CanvasItemLayout::main, items).isEmpty());
    // Not on the canvas itself: its children have no parent side.
    EXPECT_EQ(identifiersOf(childItemsOnSide(parent, CanvasItemLayout::main, items.mid(1, 2))),
              (QStringList{"L1", "R1"}));
    EXPECT_TRUE(childItemsOnSide(parent, CanvasItemLayout::afterParent, {}).isEmpty());
}

TEST(ChildItemsOnSide, ATopicWithoutChildrenInItsCopyHasNoneOnAnySide)
{
    const CanvasItem childless = parentAt("P", 0, 0, {});
    CanvasItem unknown = childless;
    // An unknown `hasChildren` acts like false. R and L both name P as their parent, so the list
    // alone would have given a result.
    unknown.proxy.edit().hasChildren.reset();
    const QList<CanvasItem> items{childless, childAt("R", "P", 200, 0), childAt("L", "P", -200, 0)};
    for (const CanvasItem &parent : {childless, unknown}) {
        for (CanvasItemLayout side :
             {CanvasItemLayout::main, CanvasItemLayout::beforeParent, CanvasItemLayout::afterParent})
            EXPECT_TRUE(childItemsOnSide(parent, side, items).isEmpty());
    }
}

TEST(Neighbours, AreTheNearestSiblingsStrictlyAboveAndBelowOnTheSameSide)
{
    const QList<CanvasItem> items{parentAt("P", 0),
                                  childAt("Top", "P", 200, -100),
                                  childAt("Level1", "P", 200, 0),
                                  childAt("Level2", "P", 200, 0),
                                  childAt("Bottom", "P", 200, 100),
                                  childAt("Left", "P", -200, 0),
                                  childAt("Orphan", "X", 200, 50)};
    const auto above = [&](int index) { return identifierOf(itemAbove(items.at(index), items)); };
    const auto below = [&](int index) { return identifierOf(itemBelow(items.at(index), items)); };

    EXPECT_EQ(above(1), "<no item>");
    // Level1 and Level2 are equally near. Looking down from Top gives the first of them in list
    // order, looking up from Bottom gives the last.
    EXPECT_EQ(below(1), "Level1");
    EXPECT_EQ(above(4), "Level2");
    EXPECT_EQ(below(4), "<no item>");
    // Level with each other: neither is the other's neighbour.
    EXPECT_EQ(above(2), "Top");
    EXPECT_EQ(below(3), "Bottom");
    // Alone on its side.
    EXPECT_EQ(above(5), "<no item>");
    EXPECT_EQ(below(5), "<no item>");
    // Parent not on the canvas; a root topic.
    EXPECT_EQ(above(6), "<no item>");
    EXPECT_EQ(below(6), "<no item>");
    EXPECT_EQ(above(0), "<no item>");
    EXPECT_EQ(below(0), "<no item>");

    CanvasItem unknown = items.at(4);
    unknown.proxy.edit().isFloating.reset();
    // Bottom had Level2 above it a moment ago; without the floating fact its side is unknown and
    // the neighbour is gone.
    EXPECT_EQ(itemAbove(unknown, items), std::nullopt);
    EXPECT_EQ(itemBelow(items.at(1), {}), std::nullopt);
}
