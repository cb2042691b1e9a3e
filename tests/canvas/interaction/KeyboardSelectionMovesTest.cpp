#include "canvas/state/CanvasItemBuilders.h"

#include "canvas/interaction/KeyboardSelectionMoves.h"

#include <gtest/gtest.h>

namespace corvantis::testing {
namespace {

// Lists the views never report whole: topics whose parent is not shown, and
// topics without identifiers.
QString moved(SelectionMove move, const QSet<QString> &selection, const QList<CanvasItem> &items)
{
    return identifierAfterMove(move, selection, items).value_or(QStringLiteral("<stays>"));
}

TEST(KeyboardSelectionMovesTest, ATopicWhoseParentIsNotShownActsAsFloating)
{
    // X's parent P is not in the list; X has a child on each side.
    const QList<CanvasItem> items = {
        makeItem({"X", "P", frameAround(0, 0), std::nullopt, QStringList{"XL", "XR"}}),
        makeItem({"XL", "X", frameAround(-200, 0)}),
        makeItem({"XR", "X", frameAround(200, 0)}),
    };
    EXPECT_EQ(moved(SelectionMove::left, {"X"}, items), "XL");
    EXPECT_EQ(moved(SelectionMove::right, {"X"}, items), "XR");
    EXPECT_EQ(moved(SelectionMove::up, {"X"}, items), "XR");
    EXPECT_EQ(moved(SelectionMove::down, {"X"}, items), "XR");
    // No floating topic to fall back on.
    EXPECT_EQ(moved(SelectionMove::up, {}, items), "<stays>");
}

TEST(KeyboardSelectionMovesTest, ANeighbourWithoutIdentifierCannotBeSelected)
{
    const QList<CanvasItem> items = {
        makeItem({"P", std::nullopt, frameAround(0, 0), std::nullopt, QStringList{"B"}}),
        makeItem({std::nullopt, "P", frameAround(200, -50)}),
        makeItem({"B", "P", frameAround(200, 50), std::nullopt, QStringList{"B1"}}),
        makeItem({"B1", "B", frameAround(400, 50)}),
    };
    // The step fails; the next one goes into B's own child.
    EXPECT_EQ(moved(SelectionMove::up, {"B"}, items), "B1");
}

TEST(KeyboardSelectionMovesTest, AnItemOfUnknownFloatingGoesIntoItsChildren)
{
    CanvasItemProxy proxy;
    proxy.topic.identifier = QStringLiteral("X");
    proxy.topic.parentIdentifier = QStringLiteral("Y");
    proxy.hasChildren = true;
    const QList<CanvasItem> items = {
        makeItem({"Y", std::nullopt, frameAround(-400, 0), std::nullopt, QStringList{"X"}}),
        CanvasItem(TopicBinding(), frameAround(0, 0), proxy),
        makeItem({"XL", "X", frameAround(-200, 0)}),
    };
    EXPECT_EQ(moved(SelectionMove::left, {"X"}, items), "XL");
    EXPECT_EQ(moved(SelectionMove::right, {"X"}, items), "<stays>");
}

} // namespace
} // namespace corvantis::testing
