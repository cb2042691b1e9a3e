/*
 * Exercises a canvas item as a plain value, from how it is made to its place in a list. The tests
 * check the facts a proxy derives from its topic, what makes two items equal, how a report is
 * combined with the items already collected, and how a document's topic tree is flattened into
 * items. Equality carries the later tests, since the combining cases compare whole items by topic
 * and frame. Bindings stay empty where only the value matters and point into a DocumentModel where
 * the live topic is read.
 */
#include "canvas/state/CanvasItem.h"
#include "canvas/state/CanvasItemFlattening.h"
#include "document/DocumentModel.h"

#include "canvas/state/CanvasItemBuilders.h"

#include <gtest/gtest.h>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

// Items made from the same identifier and frame are equal, because the empty binding takes no part
// in the comparison. The combining cases rely on this.
CanvasItem itemOf(const QString &identifier, const Rect &frame = frameAround(0, 0))
{
    return CanvasItem(TopicBinding(), frame, Topic(identifier));
}

} // namespace

TEST(CanvasItemProxy, CopiesTheTopicAndComputesEveryFact)
{
    Topic topic(QStringLiteral("T"));
    // With a parent identifier the topic is not floating. The fields set here turn each checked
    // fact to the opposite of what the next test expects from empty fields.
    topic.parentIdentifier = QStringLiteral("P");
    topic.imageName = QStringLiteral("image.png");
    topic.label = QStringLiteral("Label");
    topic.position = Point{3, 4};
    topic.fold = true;
    topic.branch = Branch{};
    topic.children = QList<Topic>{Topic(QStringLiteral("C"))};

    const CanvasItemProxy proxy(topic);
    EXPECT_EQ(proxy.topic, topic);
    EXPECT_EQ(proxy.identifier(), topic.identifier);
    EXPECT_EQ(proxy.parentIdentifier(), topic.parentIdentifier);
    EXPECT_EQ(proxy.style(), topic.style);
    EXPECT_EQ(proxy.imageName(), topic.imageName);
    EXPECT_EQ(proxy.children(), topic.children);
    EXPECT_EQ(proxy.branch(), topic.branch);
    EXPECT_EQ(proxy.position(), topic.position);
    EXPECT_EQ(proxy.label(), topic.label);
    EXPECT_EQ(proxy.isFloating, false);
    EXPECT_EQ(proxy.isFold, true);
    EXPECT_EQ(proxy.hasImageName, true);
    EXPECT_EQ(proxy.hasChildren, true);
    EXPECT_EQ(proxy.hasLabel, true);
}

TEST(CanvasItemProxy, EmptyAndAbsentFieldsGiveFalseFactsButPresentFlags)
{
    Topic topic;
    // An empty parent identifier counts as floating, just as an absent one does for the bare topic
    // further down.
    topic.parentIdentifier = QString();
    topic.label = QString();
    topic.imageName = QString();
    topic.children = QList<Topic>();

    const CanvasItemProxy proxy(topic);
    EXPECT_EQ(proxy.isFloating, true);
    EXPECT_EQ(proxy.isFold, false);
    EXPECT_EQ(proxy.hasLabel, false);
    EXPECT_EQ(proxy.hasImageName, false);
    EXPECT_EQ(proxy.hasChildren, false);
    // The copy keeps an empty list apart from no list at all, while `hasChildren` is false for
    // both.
    EXPECT_TRUE(proxy.children().has_value());

    const CanvasItemProxy bare{Topic()};
    EXPECT_EQ(bare.isFloating, true);
    EXPECT_FALSE(bare.children().has_value());
    EXPECT_EQ(bare.hasChildren, false);
}

TEST(CanvasItemLayout, RawValues)
{
    EXPECT_EQ(rawValue(CanvasItemLayout::main), 0);
    EXPECT_EQ(rawValue(CanvasItemLayout::beforeParent), 1);
    EXPECT_EQ(rawValue(CanvasItemLayout::afterParent), 2);
    EXPECT_EQ(canvasItemLayoutFromRaw(0), CanvasItemLayout::main);
    EXPECT_EQ(canvasItemLayoutFromRaw(1), CanvasItemLayout::beforeParent);
    EXPECT_EQ(canvasItemLayoutFromRaw(2), CanvasItemLayout::afterParent);
    // Raw values just outside 0 to 2, on either side, give no layout instead of being clamped to
    // the nearest one.
    EXPECT_EQ(canvasItemLayoutFromRaw(3), std::nullopt);
    EXPECT_EQ(canvasItemLayoutFromRaw(-1), std::nullopt);
}

TEST(CanvasItem, EqualityComparesTopicAndExactFrameNotBindings)
{
    DocumentModel model(Document::makeNew());
    const Topic topic(QStringLiteral("T"));
    const CanvasItem unbound(TopicBinding(), frame(0, 0, 10, 10), topic);
    // The topic is passed in, so the two items differ in their bindings alone, whatever the step
    // finds in the model.
    const CanvasItem bound(TopicBinding(&model, {TopicBinding::Step{3, QStringLiteral("T")}}), frame(0, 0, 10, 10),
                           topic);
    EXPECT_EQ(unbound, bound);
    EXPECT_EQ(qHash(unbound), qHash(bound));

    // A millionth in height is enough to tell two items apart: frames are compared without
    // tolerance.
    EXPECT_NE(unbound, CanvasItem(TopicBinding(), frame(0, 0, 10, 10.000001), topic));
    EXPECT_NE(unbound, CanvasItem(TopicBinding(), frame(0, 0, 10, 10), Topic(QStringLiteral("U"))));

    // The proxy's facts are derived from the topic; only the topic counts.
    CanvasItem alteredFacts = unbound;
    // `reset()` leaves the fact unknown, which is a third state beside true and false.
    alteredFacts.proxy.edit().isFloating.reset();
    EXPECT_EQ(unbound, alteredFacts);

    // -0.0 compares equal to 0.0 but has another bit pattern. The hash must map both to one value,
    // or equal items would be missed in hashed lookups.
    const CanvasItem negativeZero(TopicBinding(), frame(-0.0, -0.0, 10, 10), topic);
    EXPECT_EQ(unbound, negativeZero);
    EXPECT_EQ(qHash(unbound), qHash(negativeZero));
}

TEST(CanvasItem, MadeFromABindingTakesTheProxyFromItsCurrentValue)
{
    Document document = Document::makeNew();
    document.contents->topics = QList<Topic>{Topic(QStringLiteral("R"))};
    DocumentModel model(document);
    // No topic is passed, so the constructor reads it through the binding: index 0 with identifier
    // R is the document's only root.
    const CanvasItem item(TopicBinding(&model, {TopicBinding::Step{0, QStringLiteral("R")}}), frame(1, 2, 3, 4));
    EXPECT_EQ(item.proxy->identifier(), QStringLiteral("R"));
    EXPECT_EQ(item.proxy->isFloating, true);

    // The document has neither index 5 nor a topic X, so the proxy falls back to a default topic.
    const CanvasItem stale(TopicBinding(&model, {TopicBinding::Step{5, QStringLiteral("X")}}), frame(1, 2, 3, 4));
    EXPECT_EQ(stale.proxy->topic, Topic());
}

TEST(CanvasItemsCombining, AppendsUnlessTheReportRepeatsEverythingCollected)
{
    const CanvasItem a = itemOf(QStringLiteral("A"));
    const CanvasItem b = itemOf(QStringLiteral("B"));
    using Items = QList<CanvasItem>;
    EXPECT_EQ(combineCanvasItems(Items{a}, Items{b}), (Items{a, b}));
    EXPECT_EQ(combineCanvasItems(Items{a}, Items{a}), (Items{a}));
    EXPECT_EQ(combineCanvasItems(Items{}, Items{}), (Items{}));
    EXPECT_EQ(combineCanvasItems(Items{}, Items{a}), (Items{a}));
    // The report {b} is not the whole collected list {a, b}, so it is appended although b is
    // already there. Repeats are judged by list, not item by item.
    EXPECT_EQ(combineCanvasItems(Items{a, b}, Items{b}), (Items{a, b, b}));
    EXPECT_EQ(combineCanvasItems(Items{a, b}, Items{a, b}), (Items{a, b}));
    // An equal topic at another frame is another item.
    EXPECT_EQ(combineCanvasItems(Items{a}, Items{itemOf(QStringLiteral("A"), frame(9, 9, 1, 1))}).size(), 2);
}

TEST(CanvasItemFlattening, ListsShownTopicsDepthFirstAndLeavesOutFoldedDescendants)
{
    // While F is folded it is listed but its three children are not, which gives five items at
    // first and eight after unfolding.
    Topic folded = topicWith(QStringLiteral("F"), {topicWith(QStringLiteral("F1")), topicWith(QStringLiteral("F2")),
                                                  topicWith(QStringLiteral("F3"))});
    folded.fold = true;
    Topic root = topicWith(QStringLiteral("R"), {topicWith(QStringLiteral("A"), {topicWith(QStringLiteral("A1"))}),
                                                 folded});
    Document document = Document::makeNew();
    document.contents->topics = QList<Topic>{root, topicWith(QStringLiteral("S"))};
    DocumentModel model(document);

    // Only A1 has a frame here. A topic without an entry is still listed, with a default Rect, as
    // the check on R shows.
    const QHash<QString, Rect> frames{{QStringLiteral("A1"), frame(1, 2, 3, 4)}};
    QList<CanvasItem> items = flattenCanvasItems(model, frames);
    EXPECT_EQ(identifiersOf(items), (QStringList{"R", "A", "A1", "F", "S"}));
    EXPECT_EQ(items.at(2).frame, frame(1, 2, 3, 4));
    EXPECT_EQ(items.at(0).frame, Rect{});

    // The bindings reach the live topics.
    for (const CanvasItem &item : items)
        EXPECT_EQ(item.topic.get(), item.proxy->topic);

    // Unfolded, the topic contributes itself first, then its children in order.
    document.contents->topics->first().children->last().fold = false;
    model.setDocument(document);
    // The frames can be left out, since order and visibility come from the tree alone.
    items = flattenCanvasItems(model);
    EXPECT_EQ(identifiersOf(items), (QStringList{"R", "A", "A1", "F", "F1", "F2", "F3", "S"}));

    document.contents->topics = QList<Topic>();
    model.setDocument(document);
    EXPECT_TRUE(flattenCanvasItems(model).isEmpty());
}
