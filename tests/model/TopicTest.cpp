/*
 * Covers the topic record: its stored form, the questions it answers about its own fields, and its
 * behaviour as a value. Decoding is checked from literal dictionaries, and a failure at any tested
 * depth has to reach the root instead of leaving a partial tree. Equality and hashing take in the
 * subtree, while copies share whatever has not been edited. Decoded topics with equal styles share
 * them as well. The final tests build chains of single children to pin the depth limits for
 * reading, writing and walking.
 */
#include "model/Topic.h"

#include "PlistTestHelpers.h"
#include "TopicChains.h"
#include "model/Uuid.h"
#include "platform/plist/Plist.h"

#include <QSet>

#include <cmath>

#include <gtest/gtest.h>

using namespace corvantis;
using corvantis::testing::chainOfDepth;
using corvantis::testing::keysOf;
using corvantis::testing::makeDictionary;
using corvantis::testing::storedChainOfDepth;

namespace {

const plist::Value emptyArray{plist::Array{}};
const plist::Value emptyDictionary{plist::Dictionary{}};

// Copies the parent's identifier at the moment of the call, so the parent must have its final
// identifier first. The child is not added to the parent's list here.
Topic childOf(const Topic &parent, const QString &identifier)
{
    Topic child(identifier);
    child.parentIdentifier = parent.identifier;
    return child;
}

TEST(TopicRecord, NewTopicStoresExactlyFourEntries)
{
    // A new topic already has empty children, style and tags, and these are written; its absent
    // branch and other optional fields are not.
    const Topic topic("A");
    const plist::Value stored = topic.toPlist();
    EXPECT_EQ(keysOf(stored), QStringList({"Identifier", "Children", "Style", "Tags"}));
    EXPECT_EQ(stored, makeDictionary({{"Identifier", "A"},
                                      {"Children", emptyArray},
                                      {"Style", emptyDictionary},
                                      {"Tags", emptyArray}}));
    EXPECT_EQ(Topic::fromPlist(stored), topic);
}

TEST(TopicRecord, EmptyDictionaryGivesEmptyListsAndStyleButNoBranch)
{
    const std::optional<Topic> topic = Topic::fromPlist(makeDictionary({}));
    ASSERT_TRUE(topic);
    // The expected topic is put together by hand: lists and style present but empty, identifier
    // and branch absent. Decoding supplies the former and does not make up the latter.
    Topic expected;
    expected.children = QList<Topic>();
    expected.style = TopicStyle{};
    expected.tags = QStringList();
    EXPECT_EQ(*topic, expected);
    EXPECT_FALSE(topic->branch.has_value());
    EXPECT_TRUE(topic->isFloating());
    EXPECT_EQ(keysOf(topic->toPlist()), QStringList({"Children", "Style", "Tags"}));

    // A missing list of children and an empty one decode to the same topic.
    EXPECT_EQ(Topic::fromPlist(makeDictionary({{"Children", emptyArray}})), topic);
}

TEST(TopicRecord, EveryFieldRoundTripsInItsStoredForm)
{
    Topic topic("B");
    topic.parentIdentifier = "A";
    topic.children->append(childOf(topic, "C"));
    topic.branch = Branch{};
    topic.imageName = "Sticker";
    topic.label = "Label";
    topic.position = Point{120.5, -40};
    topic.absoluteFrame = Rect{{1, 2}, {3, 4}};
    topic.relativeFrame = Rect{{-5, -6}, {7, 8}};
    // The length is given because the data begins with a zero byte; read as a C string it would
    // end there and come out empty.
    topic.linkBookmarkData = QByteArray("\0link", 5);
    topic.note = "Note";
    // False is stored as an entry of its own, as the "Fold" check below shows, and is not treated
    // like an absent field.
    topic.fold = false;
    topic.style->fontSize = 14;
    topic.tags = QStringList({"T1", "T2"});

    const plist::Value stored = topic.toPlist();
    // Sequence matters in this comparison, so the order in which the entries are written is part
    // of what is tested.
    EXPECT_EQ(keysOf(stored),
              QStringList({"Identifier", "Parent Identifier", "Children", "Branch", "Image Name", "Label", "Position",
                           "Absolute Frame", "Relative Frame", "Link Bookmark Data", "Note", "Fold", "Style",
                           "Tags"}));
    const plist::Dictionary &dict = *stored.asDictionary();
    // A point is stored as a pair of numbers and a frame as two such pairs, so {{1, 2}, {3, 4}}
    // becomes [[1, 2], [3, 4]].
    EXPECT_EQ(*dict.find("Position"), plist::Value(plist::Array{120.5, -40.0}));
    EXPECT_EQ(*dict.find("Absolute Frame"),
              plist::Value(plist::Array{plist::Array{1.0, 2.0}, plist::Array{3.0, 4.0}}));
    EXPECT_EQ(*dict.find("Link Bookmark Data"), plist::Value(QByteArray("\0link", 5)));
    EXPECT_EQ(*dict.find("Fold"), plist::Value(false));
    // A default branch carries an empty style, which is written even though it has no fields set.
    EXPECT_EQ(*dict.find("Branch"), makeDictionary({{"Style", emptyDictionary}}));
    EXPECT_EQ(*dict.find("Style"), makeDictionary({{"Font Size", 14.0}}));
    EXPECT_EQ(*dict.find("Tags"), plist::Value(plist::Array{"T1", "T2"}));
    EXPECT_EQ(Topic::fromPlist(stored), topic);
}

TEST(TopicRecord, ValueOfTheWrongKindFailsTheTopic)
{
    // Besides plain wrong kinds, the rows include arrays of the wrong length, a point given as a
    // dictionary, and bad values nested in a branch, a style or a list. Each has to fail the
    // topic, not merely the part it sits in.
    const std::vector<std::pair<const char *, plist::Value>> cases = {
        {"Identifier", 5},
        {"Parent Identifier", false},
        {"Children", "none"},
        {"Children", plist::Array{"not a topic"}},
        {"Branch", "curved"},
        {"Branch", makeDictionary({{"Style", makeDictionary({{"Line Type", "Dashed"}})}})},
        {"Image Name", 1},
        {"Label", plist::Array{}},
        {"Position", plist::Array{1.0}},
        {"Position", makeDictionary({{"x", 1.0}, {"y", 2.0}})},
        {"Absolute Frame", plist::Array{1.0, 2.0}},
        {"Relative Frame", plist::Array{plist::Array{1.0, 2.0}}},
        {"Link Bookmark Data", "https://example.org"},
        {"Note", 2.5},
        {"Fold", 1},
        {"Style", "bold"},
        {"Style", makeDictionary({{"Text Underline", "yes"}})},
        {"Tags", "T1"},
        {"Tags", plist::Array{"T1", 2}},
    };
    for (const auto &[key, value] : cases)
        EXPECT_FALSE(Topic::fromPlist(makeDictionary({{"Identifier", "A"}, {key, value}}))) << key;
    EXPECT_FALSE(Topic::fromPlist(plist::Value(plist::Array{})));
}

TEST(TopicRecord, RefusedColourAndBadImageSizeStayInsideTheStyle)
{
    // The counterpart to the test above: unreadable colour text and an unsupported image size cost
    // only their own fields, and the font size beside them is kept.
    const std::optional<Topic> topic = Topic::fromPlist(makeDictionary(
        {{"Style", makeDictionary({{"Text Color", "#12345G"}, {"Image Size", 50.0}, {"Font Size", 12.0}})},
         {"Unknown Key", 3}}));
    ASSERT_TRUE(topic);
    TopicStyle expected;
    expected.fontSize = 12;
    EXPECT_EQ(topic->style, expected);
}

TEST(TopicRecord, FailureDeepInTheTreeFailsTheRoot)
{
    // The single bad value is an alignment word two levels below the root. The topics above it are
    // valid, so the failure can only come from being passed upwards.
    const plist::Value badGrandchild = makeDictionary(
        {{"Identifier", "C"}, {"Style", makeDictionary({{"Text Alignment", "middle"}})}});
    const plist::Value root = makeDictionary(
        {{"Identifier", "A"},
         {"Children", plist::Array{makeDictionary({{"Identifier", "B"}, {"Children", plist::Array{badGrandchild}}})}}});
    EXPECT_FALSE(Topic::fromPlist(root));
}

TEST(TopicRecord, TestsReadTheirFields)
{
    // In the first round the fields, including the style, are absent, so the questions about text
    // and mirroring must cope without a style to read.
    Topic topic;
    EXPECT_TRUE(topic.isFloating());
    EXPECT_FALSE(topic.isFold());
    EXPECT_FALSE(topic.hasImageName());
    EXPECT_FALSE(topic.hasLabel());
    EXPECT_FALSE(topic.hasNote());
    EXPECT_FALSE(topic.hasChildren());
    EXPECT_FALSE(topic.hasLinkBookmarkData());
    EXPECT_FALSE(topic.isTextUnderline());
    EXPECT_FALSE(topic.isTextStrikethrough());
    EXPECT_FALSE(topic.isMirrorChildren());

    // Present but empty still counts as none.
    topic.parentIdentifier = "";
    topic.imageName = "";
    topic.label = "";
    topic.note = "";
    topic.children = QList<Topic>();
    topic.linkBookmarkData = QByteArray();
    topic.fold = false;
    topic.style = TopicStyle{};
    topic.style->textUnderline = false;
    // An empty parent identifier counts as having no parent, so the topic is still floating.
    EXPECT_TRUE(topic.isFloating());
    EXPECT_FALSE(topic.isFold());
    EXPECT_FALSE(topic.hasImageName());
    EXPECT_FALSE(topic.hasLabel());
    EXPECT_FALSE(topic.hasNote());
    EXPECT_FALSE(topic.hasChildren());
    EXPECT_FALSE(topic.hasLinkBookmarkData());
    EXPECT_FALSE(topic.isTextUnderline());

    topic.parentIdentifier = "P";
    topic.imageName = "I";
    topic.label = "L";
    topic.note = "N";
    topic.children->append(Topic("C"));
    // One zero byte is enough to count as link data: the length decides, not the content.
    topic.linkBookmarkData = QByteArray(1, '\0');
    topic.fold = true;
    topic.style->textUnderline = true;
    topic.style->textStrikethrough = true;
    topic.style->mirrorChildren = true;
    EXPECT_FALSE(topic.isFloating());
    EXPECT_TRUE(topic.isFold());
    EXPECT_TRUE(topic.hasImageName());
    EXPECT_TRUE(topic.hasLabel());
    EXPECT_TRUE(topic.hasNote());
    EXPECT_TRUE(topic.hasChildren());
    EXPECT_TRUE(topic.hasLinkBookmarkData());
    EXPECT_TRUE(topic.isTextUnderline());
    EXPECT_TRUE(topic.isTextStrikethrough());
    EXPECT_TRUE(topic.isMirrorChildren());
}

TEST(TopicRecord, IdIsFreshOnEveryCallOnlyWhenIdentifierIsAbsent)
{
    int count = 0;
    // Counting the calls shows when a new identifier is drawn, not just what is returned.
    ScopedUuidGenerator generator([&count] { return QStringLiteral("FRESH-%1").arg(++count); });
    const Topic absent;
    EXPECT_EQ(absent.id(), "FRESH-1");
    // The second call returns a different value because the drawn identifier is not stored in the
    // topic. Callers that need a stable one must set it.
    EXPECT_EQ(absent.id(), "FRESH-2");
    // An empty identifier is still present, so it is returned as it is; the final count of 2
    // confirms that nothing was drawn for it.
    EXPECT_EQ(Topic("").id(), "");
    EXPECT_EQ(Topic("A").id(), "A");
    EXPECT_EQ(count, 2);
}

TEST(TopicRecord, DescendantIdentifiersArePreOrder)
{
    Topic root("R");
    Topic a = childOf(root, "A");
    a.children->append(childOf(a, "A1"));
    a.children->append(childOf(a, "A2"));
    root.children->append(a);
    root.children->append(childOf(root, "B"));
    // A parent comes before its children and a whole branch before the next sibling, so A1 and A2
    // precede B. The root itself is left out.
    EXPECT_EQ(root.descendantIdentifiers(), QStringList({"A", "A1", "A2", "B"}));
    EXPECT_TRUE(Topic("Leaf").descendantIdentifiers().isEmpty());
}

TEST(TopicRecord, EqualityAndHashCoverTheWholeSubtree)
{
    Topic root("R");
    Topic a = childOf(root, "A");
    a.children->append(childOf(a, "A1"));
    root.children->append(a);

    // The copy is then edited two levels down, which must make the roots unequal while leaving the
    // original as it was.
    Topic other = root;
    EXPECT_EQ(other, root);
    (*(*other.children)[0].children)[0].label = "changed";
    EXPECT_NE(other, root);

    // Absent tags and empty tags are different values, although a decoded topic gets the empty
    // list in either case.
    Topic withoutTags = root;
    withoutTags.tags.reset();
    EXPECT_NE(withoutTags, root);

    Topic zero("Z");
    // The two zeros compare equal, so their hashes must agree too, or a hashed set could hold both
    // topics.
    zero.position = Point{0, 1};
    Topic negativeZero("Z");
    negativeZero.position = Point{-0.0, 1};
    EXPECT_EQ(zero, negativeZero);
    EXPECT_EQ(qHash(zero), qHash(negativeZero));

    const plist::Value stored = root.toPlist();
    // The two trees are decoded separately, so the hash has to depend on content and not on where
    // the data is stored.
    EXPECT_EQ(qHash(*Topic::fromPlist(stored)), qHash(*Topic::fromPlist(stored)));
    // The repeated root collapses into one entry, while the copy with the changed label stays
    // separate.
    EXPECT_EQ(QSet<Topic>({root, root, other}).size(), 2);
}

TEST(TopicRecord, CopiesShareUnchangedSubtrees)
{
    Topic root("R");
    for (const char *name : {"A", "B"}) {
        Topic child = childOf(root, name);
        child.children->append(childOf(child, QString(name) + "1"));
        root.children->append(child);
    }
    Topic copy = root;
    // Copying a topic does not copy its children; both topics refer to one list until one of them
    // is written to.
    EXPECT_TRUE(copy.children->isSharedWith(*root.children));

    (*(*copy.children)[0].children)[0].label = "edited";
    // The edit detaches the lists on the way down to A1. B lies off that path, so its children
    // stay shared, and the original A1 still has no label.
    EXPECT_FALSE(copy.children->isSharedWith(*root.children));
    EXPECT_TRUE(copy.children->at(1).children->isSharedWith(*root.children->at(1).children));
    EXPECT_FALSE(root.children->at(0).children->at(0).label.has_value());
}

TEST(TopicRecord, DecodedTopicsShareEqualStylesAndKeepTheSignOfZero)
{
    // One number serves as both line width and font size, so the same four children test the
    // sharing of branches and of styles.
    const auto storedChild = [](double fontSize) {
        return makeDictionary({{"Branch", makeDictionary({{"Style", makeDictionary({{"Line Width", fontSize}})}})},
                               {"Style", makeDictionary({{"Font Size", fontSize}})}});
    };
    const plist::Value stored = makeDictionary(
        {{"Children", plist::Array{storedChild(14), storedChild(14), storedChild(0.0), storedChild(-0.0)}}});
    const std::optional<Topic> root = Topic::fromPlist(stored);
    ASSERT_TRUE(root);
    const QList<Topic> &children = *root->children;
    // Compares addresses, not values. The list is const, so reading through it cannot detach the
    // very data whose sharing is being tested.
    const auto sameStyle = [&](int a, int b) { return &*children[a].style == &*children[b].style; };
    const auto sameBranch = [&](int a, int b) { return &*children[a].branch == &*children[b].branch; };
    EXPECT_TRUE(sameStyle(0, 1));
    EXPECT_TRUE(sameBranch(0, 1));
    // 0.0 and -0.0 compare equal, so sharing by equality alone would merge children 2 and 3 and
    // lose the sign of one of them.
    EXPECT_FALSE(sameStyle(2, 3));
    EXPECT_FALSE(sameBranch(2, 3));
    EXPECT_TRUE(std::signbit(*children[3].style->fontSize));
    EXPECT_TRUE(std::signbit(*children[3].branch->style->lineWidth));

    // Children 0 and 1 share one style. Writing through the copy has to detach it first, or the
    // font size of both would change to 20.
    Topic edited = children[1];
    edited.style->fontSize = 20;
    EXPECT_EQ(children[0].style->fontSize, 14);
    EXPECT_EQ(children[1].style->fontSize, 14);
}

TEST(TopicRecord, TreeDeeperThanTheLimitFailsToDecode)
{
    // A chain of n topics has n - 1 descendants, so the count shows that the deepest permitted
    // tree was read down to its last level.
    const std::optional<Topic> deepest = Topic::fromPlist(storedChainOfDepth(kMaxTopicDepth));
    ASSERT_TRUE(deepest);
    EXPECT_EQ(deepest->descendantIdentifiers().size(), kMaxTopicDepth - 1);
    // One level too many fails the decode outright; the tree is not cut off at the limit.
    EXPECT_FALSE(Topic::fromPlist(storedChainOfDepth(kMaxTopicDepth + 1)));
}

TEST(TopicRecord, TreeDeeperThanTheLimitCannotBeWritten)
{
    // The encoder returns a value even for a tree that is too deep; it is the writer that refuses
    // it, in the XML as well as the binary format.
    EXPECT_TRUE(plist::write(chainOfDepth(kMaxTopicDepth).toPlist(), plist::Format::Xml));
    EXPECT_FALSE(plist::write(chainOfDepth(kMaxTopicDepth + 1).toPlist(), plist::Format::Binary));
    const Topic tooDeep = chainOfDepth(plist::kMaxDepth + 50);
    EXPECT_FALSE(plist::write(tooDeep.toPlist(), plist::Format::Xml));
    // The walk stops at plist::kMaxDepth levels although the chain has 50 more. The root is level
    // 1 and is not listed, hence the subtraction.
    EXPECT_EQ(tooDeep.descendantIdentifiers().size(), plist::kMaxDepth - 1);
    // Hashing a tree beyond the limit must still finish and give the same result for an equal tree
    // built separately.
    EXPECT_EQ(qHash(tooDeep), qHash(chainOfDepth(plist::kMaxDepth + 50)));
}

} // namespace
