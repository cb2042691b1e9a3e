/*
 * Checks the functions that answer questions about a flat list of canvas items: which are selected
 * or floating, what area they cover, and how they hang together. Links are followed by identifier
 * and through the given list alone, so a topic left out of the list breaks the chain. These tests
 * use items built by hand, without a binding. The removal tests instead flatten a real
 * DocumentModel, because removal writes through an item's binding, and there the copy held by an
 * item can lag behind the live topic.
 */
#include "canvas/state/CanvasItemFlattening.h"
#include "canvas/state/CanvasItemQueries.h"
#include "document/DocumentModel.h"

#include "canvas/state/CanvasItemBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

// Having no parent identifier is what makes the item count as floating. The frame is the same for
// all these items, as the link queries do not depend on it.
CanvasItem root(const QString &identifier, QStringList children = {})
{
    return makeItem({identifier, std::nullopt, frameAround(0, 0), std::nullopt, std::move(children)});
}

CanvasItem child(const QString &identifier, const QString &parent, QStringList children = {})
{
    return makeItem({identifier, parent, frameAround(0, 0), std::nullopt, std::move(children)});
}

// Works on a copy and clears only the identifier, so the item passed in can still be used as it
// was.
CanvasItem withoutIdentifier(const CanvasItem &item)
{
    CanvasItem copy = item;
    copy.proxy.edit().topic.identifier.reset();
    return copy;
}

// Position and frame are given separately so that they can disagree; the identifier plays no part
// in the bounds.
CanvasItem placed(const std::optional<Point> &position, const Rect &frame)
{
    return makeItem({QStringLiteral("X"), std::nullopt, frame, position});
}

} // namespace

TEST(SelectedItems, TakesSelectedIdentifiersInListOrder)
{
    // B appears twice and one item has no identifier, to show that duplicates are kept and
    // nameless items passed over.
    const QList<CanvasItem> items{root("A"), withoutIdentifier(root("N")), root("B"), child("C", "A"), root("B")};
    EXPECT_TRUE(selectedItems({}, items).isEmpty());
    EXPECT_TRUE(selectedItems({"A"}, {}).isEmpty());
    // The result follows the list and not the selection, and Z, which matches nothing, is ignored.
    EXPECT_EQ(identifiersOf(selectedItems({"C", "B", "Z"}, items)), (QStringList{"B", "C", "B"}));
    EXPECT_EQ(identifierOf(firstSelectedItem({"C", "B"}, items)), "B");
    EXPECT_EQ(firstSelectedItem({}, items), std::nullopt);
    EXPECT_EQ(firstSelectedItem({"Z"}, items), std::nullopt);
    // An empty text selects nothing without an identifier.
    EXPECT_TRUE(selectedItems({QString()}, {withoutIdentifier(root("N"))}).isEmpty());
}

TEST(FloatingItems, TakesOnlyItemsThatAreFloatingForCertain)
{
    CanvasItem unknown = child("U", "A");
    // Whether an item floats can also be unknown. That must not count as floating.
    unknown.proxy.edit().isFloating.reset();
    const QList<CanvasItem> items{child("C", "A"), unknown, root("A"), child("D", ""), root("B")};
    // D counts although it has a parent identifier, because that identifier is empty.
    EXPECT_EQ(identifiersOf(floatingItems(items)), (QStringList{"A", "D", "B"}));
    EXPECT_EQ(identifierOf(firstFloatingItem(items)), "A");
    EXPECT_TRUE(floatingItems({}).isEmpty());
    EXPECT_EQ(firstFloatingItem({child("C", "A")}), std::nullopt);
}

TEST(BoundingRect, UnitesFrameSizesCentredOnStoredPositions)
{
    const CanvasItem first = placed(Point{10, 20}, frame(500, -300, 100, 40));
    // The frame's own origin is ignored: 10 - 50 = -40 and 20 - 20 = 0, with just the size taken
    // from the frame.
    EXPECT_EQ(boundingRect({first}), frame(-40, 0, 100, 40));
    // The second item spans 175 to 225 across and -5 to 45 down. Together with the first that is
    // -40 to 225, so 265 wide, and 50 high.
    EXPECT_EQ(boundingRect({first, placed(Point{200, 20}, frame(7, 7, 50, 50))}), frame(-40, -5, 265, 50));
    // Without a stored position the item is centred on the origin.
    EXPECT_EQ(boundingRect({placed(std::nullopt, frame(30, 30, 20, 10))}), frame(-10, -5, 20, 10));
    EXPECT_EQ(boundingRect({}), Rect{});
    // A zero-size item still counts as its point; sizes count as non-negative.
    EXPECT_EQ(boundingRect({first, placed(Point{100, 100}, frame(0, 0, 0, 0))}), frame(-40, 0, 140, 100));
    EXPECT_EQ(boundingRect({placed(Point{0, 0}, frame(0, 0, -20, -10))}), frame(-10, -5, 20, 10));
}

TEST(ParentItem, IsTheFirstItemBearingTheParentIdentifier)
{
    CanvasItem unknown = child("U", "A");
    unknown.proxy.edit().isFloating.reset();
    CanvasItem firstA = root("A");
    // A frame of its own tells this A from the second one, so the check below can see which of the
    // two was found.
    firstA.frame = frame(1, 1, 1, 1);
    const QList<CanvasItem> items{child("C", "A"), firstA, root("A"), unknown};
    EXPECT_EQ(parentItem(items.at(0), items)->frame, frame(1, 1, 1, 1));
    EXPECT_EQ(parentItem(root("A"), items), std::nullopt);
    // A is in the list, but an item not known to be attached gets no parent.
    EXPECT_EQ(parentItem(unknown, items), std::nullopt);
    EXPECT_EQ(parentItem(child("C", "Z"), items), std::nullopt);
}

TEST(TopAncestorItem, FollowsParentsThroughTheListAndEndsOnCycles)
{
    const QList<CanvasItem> chain{root("A"), child("B", "A"), child("C", "B")};
    EXPECT_EQ(identifierOf(topAncestorItem(chain.at(2), chain)), "A");
    EXPECT_EQ(identifierOf(topAncestorItem(chain.at(0), chain)), "A");
    // X is not listed, so D, which need not be listed itself, is its own top.
    EXPECT_EQ(identifierOf(topAncestorItem(child("D", "X"), chain)), "D");
    // Through listed items only: a missing link stops the walk.
    EXPECT_EQ(identifierOf(topAncestorItem(chain.at(2), {chain.at(0), chain.at(2)})), "C");

    const CanvasItem self = child("S", "S");
    EXPECT_EQ(identifierOf(topAncestorItem(self, {self})), "S");
    // R leads into the circle of P and Q. The walk must end there, but the test leaves open on
    // which of the two.
    const QList<CanvasItem> loop{child("P", "Q"), child("Q", "P"), child("R", "Q")};
    EXPECT_TRUE(QStringList({"P", "Q"}).contains(identifierOf(topAncestorItem(loop.at(2), loop))));
}

TEST(RootItems, GivesEachTopOnceLastFoundFirst)
{
    // A floats, B is A's child, C is B's child; D's parent is not listed.
    const QList<CanvasItem> items{root("A", {"B"}), child("B", "A", {"C"}), child("C", "B"), child("D", "X")};
    // C leads up through B to A, and D ends at itself. D was found last and therefore comes first.
    EXPECT_EQ(identifiersOf(rootItems(items)), (QStringList{"D", "A"}));

    // The child list is absent here, not empty, and such an item yields no top.
    EXPECT_TRUE(rootItems({makeItem({"A", std::nullopt, frameAround(0, 0), std::nullopt, std::nullopt})}).isEmpty());
    EXPECT_TRUE(rootItems({}).isEmpty());

    // Two leaves under one listed top give it once; a descendant separated
    // from a listed ancestor by an unlisted topic is a top of its own.
    const QList<CanvasItem> split{root("A", {"B", "E"}), child("B", "A"), child("E", "A", {"F"}), child("G", "F")};
    EXPECT_EQ(identifiersOf(rootItems(split)), (QStringList{"G", "A"}));

    // Neither item has a natural top; the query must still come to an end and give at least one.
    const QList<CanvasItem> loop{child("P", "Q", {}), child("Q", "P", {})};
    EXPECT_FALSE(rootItems(loop).isEmpty());
}

namespace {

// A missing topic and a missing child list both give an empty result, so this cannot tell them
// apart.
QStringList childIdentifiers(const std::optional<Topic> &topic)
{
    QStringList identifiers;
    if (topic && topic->children) {
        for (const Topic &child : *topic->children)
            identifiers << child.id();
    }
    return identifiers;
}

class RemoveTopicFromParent : public ::testing::Test
{
protected:
    RemoveTopicFromParent()
    {
        Document document = Document::makeNew();
        document.contents->topics = QList<Topic>{
            topicWith("R", {topicWith("A"), topicWith("B", {topicWith("B1")}), topicWith("C")}), topicWith("S")};
        model = std::make_unique<DocumentModel>(document);
        // Flattened once from the starting tree and not refreshed by the tests, so later changes
        // to the document leave these items out of date on purpose.
        items = flattenCanvasItems(*model);
    }

    // Dereferences the search result unchecked: the identifier must belong to the tree built
    // above.
    const CanvasItem &item(const QString &identifier) const
    {
        return *std::find_if(items.cbegin(), items.cend(),
                             [&](const CanvasItem &item) { return item.proxy->identifier() == identifier; });
    }
    // Reads the topic through its binding, as it is in the document now, and not from the copy the
    // item holds.
    std::optional<Topic> live(const QString &identifier) const { return item(identifier).topic.get(); }

    std::unique_ptr<DocumentModel> model;
    QList<CanvasItem> items;
};

} // namespace

TEST_F(RemoveTopicFromParent, RemovesTheChildWithItsSubtreeByIdentifier)
{
    // Items taken before both removals: each removes exactly its own topic.
    EXPECT_TRUE(removeTopicFromParent(item("C"), items));
    // R's item still has C in its copied children. Had the removal written that copy back, C would
    // have returned.
    EXPECT_TRUE(removeTopicFromParent(item("A"), items));
    EXPECT_EQ(childIdentifiers(live("R")), (QStringList{"B"}));
    EXPECT_EQ(live("R")->children->first().children->size(), 1);
    EXPECT_EQ(model->document().contents->topics->size(), 2);
}

TEST_F(RemoveTopicFromParent, RefusesWithoutWritingWhenTheParentDoesNotNameTheItem)
{
    const Document before = model->document();
    EXPECT_FALSE(removeTopicFromParent(item("S"), items));
    // B1 does have a parent, but B is left out of the list handed over, so it cannot be found.
    EXPECT_FALSE(removeTopicFromParent(item("B1"), {item("R"), item("B1")}));
    // Z claims R as its parent while R has no child Z; the claim alone is not enough.
    EXPECT_FALSE(removeTopicFromParent(child("Z", "R"), items));
    CanvasItem unknown = item("A");
    unknown.proxy.edit().isFloating.reset();
    EXPECT_FALSE(removeTopicFromParent(unknown, items));
    EXPECT_EQ(model->document(), before);
    EXPECT_EQ(model->undoStack()->count(), 0);
}

TEST_F(RemoveTopicFromParent, AParentWithoutLiveChildrenIsWrittenBackUnchanged)
{
    Topic bare = *live("B");
    bare.children.reset();
    // Strips B's children in the document only. The copy in items still names B1, so the removal
    // goes ahead and reports success, with nothing left to take out.
    ASSERT_TRUE(item("B").topic.set(bare));
    const Document before = model->document();

    EXPECT_TRUE(removeTopicFromParent(item("B1"), items));
    EXPECT_EQ(model->document(), before);
}

TEST_F(RemoveTopicFromParent, AParentNoLongerInTheDocumentIsNotWritten)
{
    // Takes B1 along with B, while items still holds both. B is found in the list, but its topic
    // is gone from the document, so the write fails and the result is false.
    EXPECT_TRUE(removeTopicFromParent(item("B"), items));
    const Document before = model->document();
    EXPECT_FALSE(removeTopicFromParent(item("B1"), items));
    EXPECT_EQ(model->document(), before);
}
