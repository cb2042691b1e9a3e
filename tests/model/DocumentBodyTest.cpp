/*
 * Checks how the three records Contents, Info and ViewState are decoded from property list values
 * and encoded again. Small dictionaries built by hand cover defaults, wrong kinds and number
 * handling, and a stored fixture covers a realistic body in XML and binary form. The last tests
 * compare the direct XML writer with the value tree route and probe the depth limit for nested
 * topics. Decoding is all or nothing: one bad value anywhere gives an empty optional instead of a
 * partial record.
 */
#include "model/Contents.h"
#include "model/ContentsXml.h"
#include "model/Info.h"
#include "model/ViewState.h"

#include "PlistTestHelpers.h"
#include "TopicChains.h"
#include "platform/plist/Plist.h"

#include <QFile>

#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace corvantis;
using corvantis::testing::keysOf;
using corvantis::testing::makeDictionary;

namespace {

const plist::Value emptyArray{plist::Array{}};

TEST(ContentsRecord, EmptyBodyHasThreeEmptyLists)
{
    const Contents fresh;
    const plist::Value threeEmptyArrays =
        makeDictionary({{"Topics", emptyArray}, {"Relationship", emptyArray}, {"Tags", emptyArray}});
    EXPECT_EQ(fresh.toPlist(), threeEmptyArrays);

    // A missing list key is read as an empty list that is present, so an empty dictionary and a
    // new body are equal and both write all three keys.
    const std::optional<Contents> decoded = Contents::fromPlist(makeDictionary({}));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, fresh);
    EXPECT_EQ(decoded->toPlist(), threeEmptyArrays);

    Contents withoutTags;
    // A list that is absent differs from one that is empty: its key is left out on writing and the
    // bodies compare unequal.
    withoutTags.tags.reset();
    EXPECT_EQ(keysOf(withoutTags.toPlist()), QStringList({"Topics", "Relationship"}));
    EXPECT_NE(withoutTags, fresh);
}

TEST(ContentsRecord, RelationshipsAreStoredUnderTheSingularKey)
{
    const plist::Value relationship = makeDictionary({{"Identifier", "R1"}});
    // The plural key is not an error. It is passed over, and the list stays present but empty.
    const std::optional<Contents> plural =
        Contents::fromPlist(makeDictionary({{"Relationships", plist::Array{relationship}}}));
    ASSERT_TRUE(plural);
    EXPECT_TRUE(plural->relationships->isEmpty());

    const std::optional<Contents> singular =
        Contents::fromPlist(makeDictionary({{"Relationship", plist::Array{relationship}}}));
    ASSERT_TRUE(singular);
    ASSERT_EQ(singular->relationships->size(), 1);
    EXPECT_EQ(singular->relationships->at(0).identifier(), "R1");
}

TEST(ContentsRecord, OneBadElementFailsTheWholeBody)
{
    const plist::Value goodTopic = makeDictionary({{"Identifier", "A"}});
    // A text alignment that names no case, three levels below a root topic.
    const plist::Value badTopic = makeDictionary(
        {{"Identifier", "R"},
         {"Children",
          plist::Array{makeDictionary(
              {{"Children", plist::Array{makeDictionary(
                                {{"Style", makeDictionary({{"Text Alignment", "middle"}})}})}}})}}});
    // Each entry breaks the body in another way: a bad value deep inside a later topic, an element
    // of the wrong kind, a dictionary or text where an array belongs, or a wrong kind inside a
    // relationship or tag.
    const std::vector<std::pair<const char *, plist::Value>> cases = {
        {"Topics", plist::Array{goodTopic, badTopic}},
        {"Topics", plist::Array{goodTopic, "topic"}},
        {"Topics", goodTopic},
        {"Relationship", plist::Array{makeDictionary({{"Style", makeDictionary({{"Line Width", "2"}})}})}},
        {"Tags", plist::Array{makeDictionary({{"Identifier", 3}})}},
        {"Tags", "tags"},
    };
    // Every body also carries a valid topic list, so the refusal has to come from the added entry.
    // For the "Topics" cases the key is given twice, and the later, bad value is the one that must
    // count.
    for (const auto &[key, value] : cases)
        EXPECT_FALSE(Contents::fromPlist(makeDictionary({{"Topics", plist::Array{goodTopic}}, {key, value}}))) << key;
    EXPECT_FALSE(Contents::fromPlist(plist::Value(plist::Array{})));
}

TEST(InfoRecord, VersionMustBeAWholeNumber)
{
    EXPECT_EQ(Info().toPlist(), makeDictionary({}));
    EXPECT_EQ(Info::fromPlist(makeDictionary({})), Info());

    const std::optional<Info> seven = Info::fromPlist(makeDictionary({{"Document Version", 7}}));
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->documentVersion, 7);
    EXPECT_EQ(seven->toPlist(), makeDictionary({{"Document Version", std::int64_t(7)}}));
    EXPECT_EQ(Info::fromPlist(makeDictionary({{"Document Version", -2}}))->documentVersion, -2);
    // A real is accepted when it has no fractional part, so 5.0 reads as 5 while 4.5 below is
    // refused.
    EXPECT_EQ(Info::fromPlist(makeDictionary({{"Document Version", 5.0}}))->documentVersion, 5);

    // Neither text that looks like a number nor a flag is converted.
    for (const plist::Value &bad : {plist::Value(4.5), plist::Value("5"), plist::Value(true)})
        EXPECT_FALSE(Info::fromPlist(makeDictionary({{"Document Version", bad}})));
}

TEST(ViewStateRecord, FieldsRoundTripAsStored)
{
    EXPECT_EQ(ViewState().toPlist(), makeDictionary({}));

    // A zoom of 0.0 is a stored value and has to survive the round trip; it must not be taken for
    // an absent field.
    const plist::Value stored =
        makeDictionary({{"Zoom Scale", 0.0}, {"Scroll Position", plist::Array{120.5, -40.0}}});
    const std::optional<ViewState> viewState = ViewState::fromPlist(stored);
    ASSERT_TRUE(viewState);
    EXPECT_EQ(viewState->zoomScale, 0.0);
    EXPECT_EQ(viewState->scrollPosition, (Point{120.5, -40}));
    EXPECT_EQ(viewState->toPlist(), stored);

    const std::optional<ViewState> zoomOnly = ViewState::fromPlist(makeDictionary({{"Zoom Scale", 2}}));
    ASSERT_TRUE(zoomOnly);
    EXPECT_FALSE(zoomOnly->scrollPosition.has_value());
    // The integer 2 was read, but the field holds a double and is written as the real 2.0.
    EXPECT_EQ(zoomOnly->toPlist(), makeDictionary({{"Zoom Scale", 2.0}}));

    // Only the first two elements make the point. What follows them is not checked, so even a text
    // in third place does no harm.
    const std::optional<ViewState> extra =
        ViewState::fromPlist(makeDictionary({{"Scroll Position", plist::Array{1.0, 2, "ignored"}}}));
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->scrollPosition, (Point{1, 2}));
}

TEST(ViewStateRecord, ValueOfTheWrongKindFails)
{
    const std::vector<std::pair<const char *, plist::Value>> cases = {
        {"Zoom Scale", "1"},
        {"Scroll Position", plist::Array{1.0}},
        {"Scroll Position", plist::Array{1.0, "2"}},
        {"Scroll Position", makeDictionary({{"x", 1.0}, {"y", 2.0}})},
    };
    for (const auto &[key, value] : cases)
        EXPECT_FALSE(ViewState::fromPlist(makeDictionary({{key, value}}))) << key;
}

TEST(DocumentBodyRecords, EqualValuesHashAlike)
{
    // The two bodies are decoded separately, so equality and hash have to come from their contents
    // and not from storage they share.
    const Contents first = *Contents::fromPlist(makeDictionary({{"Topics", plist::Array{makeDictionary({})}}}));
    const Contents second = *Contents::fromPlist(makeDictionary({{"Topics", plist::Array{makeDictionary({})}}}));
    EXPECT_EQ(first, second);
    EXPECT_EQ(qHash(first), qHash(second));
    // -0.0 and 0.0 compare equal as doubles, so their hashes must match too, or equal states would
    // be lost in a QHash or QSet.
    EXPECT_EQ(qHash(ViewState{1.0, Point{0, -0.0}}), qHash(ViewState{1.0, Point{0, 0}}));
    EXPECT_NE(Info{5}, Info{});
}

QByteArray fixture(const char *name)
{
    // CORVANTIS_FIXTURES_DIR must be defined by the build as a string literal, because it is
    // joined to "/" while compiling.
    QFile file(QStringLiteral(CORVANTIS_FIXTURES_DIR "/") + name);
    // A file that cannot be opened gives an empty byte array, not a failure at this point; the
    // caller has to notice it in what it reads from those bytes.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

TEST(ContentsFixture, XmlAndBinaryFormsDecodeToTheSameBody)
{
    const std::optional<plist::Value> xml = plist::read(fixture("contents.xml.plist"));
    const std::optional<plist::Value> binary = plist::read(fixture("contents.bin.plist"));
    // Each stage is asserted before it is dereferenced, so an unreadable fixture ends the test
    // here instead of using an empty optional.
    ASSERT_TRUE(xml);
    ASSERT_TRUE(binary);
    const std::optional<Contents> fromXml = Contents::fromPlist(*xml);
    const std::optional<Contents> fromBinary = Contents::fromPlist(*binary);
    ASSERT_TRUE(fromXml);
    ASSERT_TRUE(fromBinary);
    EXPECT_EQ(*fromXml, *fromBinary);

    // The fixture is in the form the writer produces, so nothing is lost or added.
    EXPECT_EQ(fromXml->toPlist(), *xml);

    // The sizes are asserted before the references into the lists are taken, since at() needs an
    // index in range.
    ASSERT_EQ(fromXml->topics->size(), 2);
    const Topic &root = fromXml->topics->at(0);
    EXPECT_EQ(root.label, "Plans");
    EXPECT_EQ(root.style->shapeType, TopicShapeType::rounded);
    ASSERT_EQ(root.children->size(), 2);
    const Topic &travel = root.children->at(0);
    EXPECT_EQ(travel.branch->style->lineColor, QColor(255, 127, 0));
    EXPECT_EQ(travel.branch->style->type, BranchType::curved);
    EXPECT_EQ(travel.position, (Point{220, -45.25}));
    const Topic &leaf = travel.children->at(0);
    EXPECT_EQ(leaf.label, "Flights & hotels");
    EXPECT_EQ(leaf.linkBookmarkData, QByteArray("https://example.org/trip"));
    EXPECT_TRUE(leaf.isFold());
    EXPECT_EQ(leaf.style->imageSize, TopicImageSize::small);
    // The dash and the check mark lie outside Latin-1, so this also shows that the text is decoded
    // as Unicode.
    EXPECT_EQ(root.children->at(1).label, QStringLiteral("Work — Q2 ✓"));
    const Topic &loose = fromXml->topics->at(1);
    EXPECT_TRUE(loose.isFloating());
    EXPECT_EQ(loose.absoluteFrame, (Rect{{-360, 230.75}, {100, 40}}));
    EXPECT_EQ(loose.tags->size(), 2);
    EXPECT_EQ(fromXml->relationships->at(0).style->lineWidth, 2);
    EXPECT_EQ(fromXml->tags->size(), 2);

    // Written and read back, in either format, the body is unchanged.
    for (const plist::Format format : {plist::Format::Xml, plist::Format::Binary}) {
        const std::optional<QByteArray> bytes = plist::write(fromXml->toPlist(), format);
        ASSERT_TRUE(bytes);
        const std::optional<plist::Value> reread = plist::read(*bytes);
        ASSERT_TRUE(reread);
        // Both sides are optionals, so a failed decode does not equal the filled fromXml and is
        // reported as well.
        EXPECT_EQ(Contents::fromPlist(*reread), fromXml);
    }
}

// A chain of topics `levels` deep as a body's one root.
Contents chainOfDepth(int levels)
{
    Contents contents;
    // A new body already holds an empty topic list, so the list can be reached through the arrow
    // without a check.
    contents.topics->append(corvantis::testing::chainOfDepth(levels));
    return contents;
}

// The body is written topic by topic instead of from its value tree; the text
// must be the same byte for byte, and so must what cannot be written.
TEST(ContentsRecord, TextWrittenTopicByTopicIsTheValueTreesText)
{
    Contents odd;
    Topic quirky(QStringLiteral("Q"));
    // The markup characters need escaping, and U+0001 and U+FFFE are not allowed in XML 1.0 at
    // all, so the two writers have to treat both kinds alike.
    quirky.label = QStringLiteral("a <b> & c\u0001\uFFFE end");
    // Negative zero and NaN are numbers whose text form could easily differ between two writers.
    quirky.position = Point{-0.0, std::numeric_limits<double>::quiet_NaN()};
    quirky.fold = true;
    // This sets the note to a null string, which is not the same as leaving the note absent.
    quirky.note = QString();
    quirky.children.reset();
    odd.topics->append(quirky);
    odd.topics->append(Topic());
    odd.relationships.reset();
    Contents noTopics;
    noTopics.topics.reset();

    std::vector<std::pair<const char *, Contents>> bodies = {
        {"new", Contents()},
        {"odd fields", odd},
        {"no topic list", noTopics},
        {"fixture", *Contents::fromPlist(*plist::read(fixture("contents.xml.plist")))},
    };
    // The deepest chain the writer takes, and one level more.
    int writable = 2;
    // The limit is found by asking the value tree writer, starting from a depth taken to be
    // writable. The loop stops when writable + 1 is refused, so writable is the last depth that
    // works; it ends only because the writer refuses some depth.
    while (plist::write(chainOfDepth(writable + 1).toPlist(), plist::Format::Xml))
        ++writable;
    bodies.emplace_back("deepest", chainOfDepth(writable));
    bodies.emplace_back("too deep", chainOfDepth(writable + 1));
    // A depth far past the limit shows that refusal does not happen only at the first level too
    // many.
    bodies.emplace_back("far too deep", chainOfDepth(writable + 300));

    for (const auto &[name, body] : bodies) {
        SCOPED_TRACE(name);
        // Both calls return an optional, so they match either with the same bytes or with no
        // result from either.
        EXPECT_EQ(contentsXmlPlist(body), plist::write(body.toPlist(), plist::Format::Xml));
    }
    // The comparison above would also hold if both writers refused everything. These two lines fix
    // which side of the limit succeeds.
    EXPECT_TRUE(contentsXmlPlist(chainOfDepth(writable)));
    EXPECT_FALSE(contentsXmlPlist(chainOfDepth(writable + 1)));
}

// The stored form of such a body, built without the topic writer.
plist::Value storedChainOfDepth(int levels)
{
    plist::Array roots;
    roots.push_back(corvantis::testing::storedChainOfDepth(levels));
    plist::Dictionary body;
    // Only the topic list is stored; the other two keys may be missing because they decode as
    // empty lists.
    body.insert("Topics", plist::Value(std::move(roots)));
    return plist::Value(std::move(body));
}

// A body reads exactly when it can be written again. The deepest chain the
// map allows round-trips in every stored form, with every field that nests
// set on its deepest topic; one level more is refused by reading and by
// writing alike, also where its bare stored form nests within what a
// property list may.
TEST(ContentsRecord, DeepestChainRoundTripsAndOneLevelMoreIsRefused)
{
    Contents deepest = chainOfDepth(kMaxTopicDepth);
    // The pointer leads into deepest itself, so the fields set below change that body. The lists
    // on the way down must not be altered while it is in use, since that could move the topics.
    Topic *bottom = &deepest.topics->first();
    while (!bottom->children->isEmpty())
        bottom = &bottom->children->first();
    // Confirms that the walk reached the last level, as the topic at level n is named "L" followed
    // by n.
    EXPECT_EQ(bottom->identifier, QStringLiteral("L%1").arg(kMaxTopicDepth));
    Branch branch;
    branch.style->lineWidth = 3;
    bottom->branch = branch;
    bottom->position = Point{1, 2};
    bottom->absoluteFrame = Rect{{1, 2}, {3, 4}};
    bottom->relativeFrame = Rect{{5, 6}, {7, 8}};
    bottom->tags = QStringList{"t"};

    // The first two are XML made by the two writers and the third is binary, so the limit has to
    // hold for each of them.
    const QList<std::optional<QByteArray>> stored = {contentsXmlPlist(deepest),
                                                     plist::write(deepest.toPlist(), plist::Format::Xml),
                                                     plist::write(deepest.toPlist(), plist::Format::Binary)};
    for (const std::optional<QByteArray> &bytes : stored) {
        ASSERT_TRUE(bytes);
        const std::optional<plist::Value> reread = plist::read(*bytes);
        ASSERT_TRUE(reread);
        EXPECT_EQ(Contents::fromPlist(*reread), deepest);
    }

    const Contents tooDeep = chainOfDepth(kMaxTopicDepth + 1);
    EXPECT_FALSE(contentsXmlPlist(tooDeep));
    EXPECT_FALSE(plist::write(tooDeep.toPlist(), plist::Format::Xml));
    EXPECT_FALSE(plist::write(tooDeep.toPlist(), plist::Format::Binary));
    // This form is written and read as a plain property list without trouble. The refusal on the
    // last line therefore comes from decoding the topics and not from the property list reader.
    const std::optional<QByteArray> bare = plist::write(storedChainOfDepth(kMaxTopicDepth + 1), plist::Format::Xml);
    ASSERT_TRUE(bare);
    const std::optional<plist::Value> bareValue = plist::read(*bare);
    ASSERT_TRUE(bareValue);
    EXPECT_FALSE(Contents::fromPlist(*bareValue));
}

} // namespace
