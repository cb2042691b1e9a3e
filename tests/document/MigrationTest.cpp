/*
 * Checks how documents of older formats are brought up to version 5. Most tests build a package
 * from property list values and read it, which already runs the migration. Where the raw body and
 * the decoded document have to differ, a test reads a version 5 package, sets the version back by
 * hand and calls migrateToCurrentVersion itself with a raw package of its choice. Which steps run
 * depends on the version: positions are fixed up to format 4, styles come from flat keys up to
 * format 3, and version 1 also looks at the stored theme. The last test covers the identifiers
 * that topics get on opening.
 */
#include "document/PackageTestSupport.h"

#include "document/Migration.h"
#include "model/ColorText.h"
#include "themes/ThemeFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

const QString kRed = QStringLiteral("#FF0000FF");

// Reading migrates as well, so an older package comes back at version 5. The check is an EXPECT
// because ASSERT cannot be used in a function that returns a value; a failed read is recorded and
// an empty document handed on.
Document readPackage(const PackageFolder &package)
{
    DocumentReadError error;
    const std::optional<Document> document = Document::read(package, &error);
    EXPECT_TRUE(document) << error.message.toStdString();
    return document.value_or(Document());
}

// The reference points into the given document, which has to outlive it: pass a named document,
// not the result of a call. Contents and topics must be present and the index in range.
const Topic &rootTopic(const Document &document, int index = 0)
{
    return document.contents->topics->at(index);
}

// The current layout, with the style nested one level down under "Style". Legacy branches hold the
// same keys directly in "Branch".
plist::Value branchWith(std::initializer_list<std::pair<const char *, plist::Value>> style)
{
    return makeDictionary({{"Style", makeDictionary(style)}});
}

// A user theme whose branch style sets the automatic width, and a theme
// member that names it.
class MigrationWithStoredTheme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        Theme stored(m_identifier);
        stored.branch = BranchStyle{};
        stored.branch->autoLineWidth = true;
        // A result that tests true means that writing failed, hence ASSERT_FALSE.
        ASSERT_FALSE(writeThemeFile(stored, *userThemeFile(m_folder.path(), m_identifier)));
    }

    plist::Value themeMember() const
    {
        // The document's own copy says otherwise; the stored theme counts.
        return makeDictionary({{"Identifier", m_identifier}, {"Branch", makeDictionary({{"Auto Line Width", false}})}});
    }

    // The order of these members matters: the folder must exist before m_themes is constructed
    // from its path, and it is removed only after m_themes is gone.
    QTemporaryDir m_folder;
    ScopedUserThemesFolder m_themes{m_folder.path()};
    const QString m_identifier = QStringLiteral("5D2C4A1E-0B3F-4E6A-9C8D-7F1E2D3C4B5A");
};

} // namespace

TEST(Migration, LeavesCurrentAndVersionlessDocumentsAlone)
{
    // A position on a topic without a parent is what the position step would set to (0, 0), so (9,
    // 9) surviving shows that the step did not run.
    const plist::Value floating = makeDictionary({{"Identifier", "T1"}, {"Position", point(9, 9)}});
    const plist::Value contents = contentsOf({floating});
    const plist::Value scrolled = makeDictionary({{"Scroll Position", point(5, 6)}});
    // The current version, a dictionary without a version, and a value that is no dictionary at
    // all.
    for (const plist::Value &info : {versionInfo(5), makeDictionary({}), plist::Value("no info")}) {
        const PackageFolder package = packageOf(info, scrolled, contents, makeDictionary({}));
        const Document document = readPackage(package);
        // Reading has already passed through the migration once. The second, direct call must
        // change nothing either, and the fixed values below catch a change made during the read
        // itself.
        Document migrated = document;
        migrateToCurrentVersion(package, migrated);
        EXPECT_EQ(migrated, document);
        EXPECT_EQ(rootTopic(migrated).position, (Point{9, 9}));
        EXPECT_EQ(migrated.viewState->scrollPosition, (Point{5, 6}));
    }
}

TEST(Migration, ZeroAndNegativeVersionsRunEveryStep)
{
    // One topic that shows two steps at once: the flat "Font Size" has to move into the style, and
    // the position of a topic without a parent has to become (0, 0).
    const plist::Value topic = makeDictionary({{"Identifier", "T1"}, {"Position", point(9, 9)}, {"Font Size", 18}});
    // The smallest 64-bit number is among them because arithmetic on it, such as subtracting one,
    // would overflow.
    for (std::int64_t version : {std::int64_t(0), std::int64_t(-3), std::numeric_limits<std::int64_t>::min()}) {
        const Document document = readPackage(packageOf(versionInfo(version), makeDictionary({{"Scroll Position", point(5, 6)}}),
                                                        contentsOf({topic}), makeDictionary({})));
        EXPECT_EQ(document.info, Info{5}) << version;
        EXPECT_EQ(document.viewState->scrollPosition, (Point{0, 0}));
        EXPECT_EQ(rootTopic(document).style->fontSize, 18.0);
        EXPECT_EQ(rootTopic(document).position, (Point{0, 0}));
    }
}

TEST(Migration, VersionFourOnlyFixesPositions)
{
    // C1 has no position, so it has to take the origin of its relative frame, (30, 40). It also
    // carries two font sizes: the flat 99 would replace the nested 12 if the legacy style step
    // ran.
    const plist::Value child = makeDictionary({{"Identifier", "C1"},
                                           {"Parent Identifier", "T1"},
                                           {"Relative Frame", rect(30, 40, 100, 20)},
                                           {"Style", makeDictionary({{"Font Size", 12.0}})},
                                           {"Font Size", 99}});
    // The same frame as C1, but with a position of its own, which wins over the frame.
    const plist::Value placedChild = makeDictionary({{"Identifier", "C2"},
                                                 {"Parent Identifier", "T1"},
                                                 {"Position", point(-70, 10)},
                                                 {"Relative Frame", rect(30, 40, 100, 20)}});
    // A topic without a parent loses both frames and has its position set to (0, 0), whatever was
    // stored.
    const plist::Value root = makeDictionary({{"Identifier", "T1"},
                                          {"Position", point(300, 200)},
                                          {"Absolute Frame", rect(1, 2, 3, 4)},
                                          {"Relative Frame", rect(5, 6, 7, 8)},
                                          {"Children", plist::Array{child, placedChild}}});
    // An empty parent identifier counts the same as none, so this topic is treated like T1.
    const plist::Value otherRoot =
        makeDictionary({{"Identifier", "T2"}, {"Parent Identifier", ""}, {"Position", point(-300, 50)}});
    const Document document = readPackage(packageOf(versionInfo(4), makeDictionary({{"Scroll Position", point(5, 6)}}),
                                                    contentsOf({root, otherRoot}), makeDictionary({})));

    EXPECT_EQ(document.info, Info{5});
    EXPECT_EQ(document.viewState->scrollPosition, (Point{5, 6}));
    for (int index : {0, 1}) {
        const Topic &floating = rootTopic(document, index);
        EXPECT_EQ(floating.position, (Point{0, 0}));
        EXPECT_EQ(floating.absoluteFrame, std::nullopt);
        EXPECT_EQ(floating.relativeFrame, std::nullopt);
    }
    // The frame that supplied the position stays in place on a child; only topics without a parent
    // lose theirs.
    const Topic &first = rootTopic(document).children->at(0);
    EXPECT_EQ(first.position, (Point{30, 40}));
    EXPECT_EQ(first.relativeFrame, (Rect{{30, 40}, {100, 20}}));
    // No legacy styles from format 4 on.
    EXPECT_EQ(first.style->fontSize, 12.0);
    EXPECT_EQ(rootTopic(document).children->at(1).position, (Point{-70, 10}));
}

// Whether a topic floats is decided by its parent identifier and not by its place in the tree.
// This one sits below T1 and still loses its position and its frame; with "T1" as its parent, (8,
// 8) would have stayed, as C2's position does in the test above.
TEST(Migration, NestedTopicWithAnEmptyParentIdentifierCountsAsFloating)
{
    const plist::Value child = makeDictionary(
        {{"Identifier", "C1"}, {"Parent Identifier", ""}, {"Position", point(8, 8)}, {"Relative Frame", rect(1, 1, 1, 1)}});
    const plist::Value root = makeDictionary({{"Identifier", "T1"}, {"Children", plist::Array{child}}});
    const Document document = readPackage(packageWithContents(4, contentsOf({root})));
    const Topic &migrated = rootTopic(document).children->at(0);
    EXPECT_EQ(migrated.position, (Point{0, 0}));
    EXPECT_EQ(migrated.relativeFrame, std::nullopt);
}

TEST(Migration, LegacyFixtureTakesItsStylesFromTheFlatKeys)
{
    const std::optional<PackageFolder> package = PackageFolder::read(fixturePath("v3-legacy.corvantis"));
    ASSERT_TRUE(package);
    const Document document = readPackage(*package);
    EXPECT_EQ(document.info, Info{5});
    // Format 3 already measured the scroll position as today.
    EXPECT_EQ(document.viewState, (ViewState{1.5, Point{340, -120}}));
    // An ASSERT, because the look-up of the second topic further down would otherwise run past the
    // end of the list.
    ASSERT_EQ(document.contents->topics->size(), 2);

    const Topic &central = rootTopic(document);
    // The expected styles start out blank and are compared as a whole, so a field that the
    // migration filled in by mistake fails the test too.
    TopicStyle centralStyle;
    centralStyle.fontSize = 18;
    centralStyle.textColor = colorFromHex(kRed);
    centralStyle.shapeType = TopicShapeType::ellipse;
    // "middle" names no alignment.
    EXPECT_EQ(central.style, centralStyle);
    EXPECT_EQ(central.branch, std::nullopt);
    EXPECT_EQ(central.position, (Point{0, 0}));
    EXPECT_EQ(central.absoluteFrame, std::nullopt);

    const Topic &child = central.children->at(0);
    TopicStyle childStyle;
    // "Font Size" held a text, not a number.
    childStyle.mirrorChildren = true;
    EXPECT_EQ(child.style, childStyle);
    BranchStyle childBranch;
    childBranch.lineColor = colorFromHex("#00FF00");
    childBranch.lineWidth = 3;
    childBranch.type = BranchType::curved;
    // The flat keys of the old branch dictionary end up inside a nested branch style.
    EXPECT_EQ(child.branch, (Branch{childBranch}));
    EXPECT_EQ(child.position, (Point{30, 40}));

    // A stored nested style gives way to the (absent) flat keys.
    const Topic &floating = rootTopic(document, 1);
    EXPECT_EQ(floating.style, TopicStyle());
    BranchStyle floatingBranch;
    floatingBranch.lineWidth = 5;
    EXPECT_EQ(floating.branch, (Branch{floatingBranch}));
    EXPECT_EQ(floating.position, (Point{0, 0}));
}

TEST(Migration, LegacyValuesOfTheWrongKindLeaveTheirFieldsAbsent)
{
    // Usable and unusable values side by side. Kinds are not converted into each other: the text
    // "18" is no font size, the number 1 does not switch underlining on, and "yes" does not
    // mirror. Numbers may be whole or fractional, as 2 and 200.5 show, and a negative spacing is
    // kept. A name or color that is not recognized, such as "middle" or "zz", leaves its field
    // absent without disturbing the others.
    const plist::Value raw = makeDictionary({{"Max Layout Width", 200.5},
                                         {"Background Color", "zz"},
                                         {"Content Padding", true},
                                         {"Font Name", 12},
                                         {"Font Size", "18"},
                                         {"Text Color", 7},
                                         {"Text Alignment", "middle"},
                                         {"Text Underline", 1},
                                         {"Text Strikethrough", true},
                                         {"Image Size", 32.0},
                                         {"Image Position", "top"},
                                         {"Image Tint Color", "#ABC"},
                                         {"Border Color", "#0000FF"},
                                         {"Border Width", 2},
                                         {"Border Type", "Dashed"},
                                         {"Shape Type", "pill"},
                                         {"Horizontal Spacing", plist::Array()},
                                         {"Vertical Spacing", -4.0},
                                         {"Mirror Children", "yes"},
                                         {"Branch", plist::Value("not a dictionary")}});
    // The decoded body comes from elsewhere: this raw topic would not decode.
    PackageFolder package;
    package.insert("Contents.plist", PackageFile(xml(contentsOf({raw}))));
    Document document = readPackage(
        packageWithContents(5, contentsOf({makeDictionary({{"Identifier", "T1"}, {"Branch", makeDictionary({})}})})));
    // The package was read as version 5, so nothing has been migrated yet. Setting the version
    // back to 3 makes the direct call below run the legacy step, with the raw body built above.
    document.info = Info{3};
    migrateToCurrentVersion(package, document);

    TopicStyle expected;
    expected.maxLayoutWidth = 200.5;
    expected.textStrikethrough = true;
    expected.imageTintColor = colorFromHex("#ABC");
    expected.borderColor = colorFromHex("#0000FF");
    expected.borderWidth = 2;
    expected.shapeType = TopicShapeType::pill;
    expected.verticalSpacing = -4;
    const Topic &migrated = rootTopic(document);
    // Comparing the whole style proves both halves: the usable values arrived, and the unusable
    // ones left their fields absent.
    EXPECT_EQ(migrated.style, expected);
    // "Branch" held no dictionary: the branch keeps its style.
    EXPECT_EQ(migrated.branch, Branch{});
}

TEST(Migration, LegacyTopicsArePairedByIndexToAnyDepth)
{
    // Builds the chain from the inside out: it starts with the leaf and wraps it in one parent per
    // level, so the outermost topic is level 1. A depth of 40 gives 41 topics, and only the leaf
    // has a font size.
    auto chain = [](int depth, bool legacy) {
        plist::Value topic = makeDictionary({{"Identifier", "leaf"}, {"Font Size", 11}});
        for (int level = depth; level > 0; --level) {
            plist::Dictionary parent;
            parent.insert("Identifier", legacy ? QStringLiteral("raw %1").arg(level) : QStringLiteral("%1").arg(level));
            parent.insert("Children", plist::Array{topic});
            topic = plist::Value(std::move(parent));
        }
        return topic;
    };
    const int depth = 40;
    PackageFolder package = packageWithContents(3, contentsOf({chain(depth, false)}));
    // Identifiers differ between the raw and the decoded body: only the index pairs them.
    package.insert("Contents.plist", PackageFile(xml(contentsOf({chain(depth, true)}))));
    const Document document = readPackage(package);
    const Topic *topic = &rootTopic(document);
    // Forty steps down from the outermost topic lead to the leaf.
    for (int level = 0; level < depth; ++level)
        topic = &topic->children->at(0);
    EXPECT_EQ(topic->identifier, QStringLiteral("leaf"));
    EXPECT_EQ(topic->style->fontSize, 11.0);
}

TEST(Migration, UnreadableRawBodySkipsOnlyTheStyleStep)
{
    const plist::Value topic = makeDictionary({{"Identifier", "T1"}, {"Style", makeDictionary({{"Font Size", 12.0}})}});
    // Three ways for the raw body to be of no use: bytes that are no property list, a list where a
    // dictionary is needed, and a dictionary whose "Topics" is a number.
    for (const QByteArray &raw : {QByteArray("not a plist"), xml(plist::Array{}), xml(makeDictionary({{"Topics", 3}}))}) {
        PackageFolder package = packageWithContents(3, contentsOf({topic}));
        // Decoded from an intact version 5 package, because the package with the unusable body
        // could not supply the topics.
        const Document decoded = readPackage(packageWithContents(5, contentsOf({topic})));
        package.insert("Contents.plist", PackageFile(raw));
        Document document = decoded;
        document.info = Info{3};
        migrateToCurrentVersion(package, document);
        EXPECT_EQ(document.info, Info{5});
        // The nested size is still there because the style step was skipped. Had it run on this
        // topic, which has no flat keys, the style would have come out blank.
        EXPECT_EQ(rootTopic(document).style->fontSize, 12.0);
        // The steps after the skipped one still ran: the topic was stored without a position and
        // now has one.
        EXPECT_EQ(rootTopic(document).position, (Point{0, 0}));
    }
}

// A view state that cannot be read does not fail the whole document; it is just absent. The step
// that resets old scroll positions must then leave it absent and not create one in order to have
// something to reset.
TEST(Migration, VersionTwoWithoutViewStateKeepsItAbsent)
{
    PackageFolder package = packageWithContents(2, contentsOf({}));
    package.insert("ViewState.plist", PackageFile(QByteArray("broken")));
    const Document document = readPackage(package);
    EXPECT_EQ(document.viewState, std::nullopt);
    EXPECT_EQ(document.info, Info{5});
}

TEST_F(MigrationWithStoredTheme, VersionOneTakesAutoWidthFromTheStoredThemeThenTheLegacyBranch)
{
    // Four children for the four cases: no branch at all, a branch in the nested layout, a legacy
    // branch that sets the automatic width, and a legacy branch that sets only the line width.
    const plist::Value withoutBranch = makeDictionary({{"Identifier", "C0"}, {"Parent Identifier", "T1"}});
    const plist::Value modernBranch =
        makeDictionary({{"Identifier", "C1"}, {"Parent Identifier", "T1"}, {"Branch", branchWith({{"Line Width", 2.0}})}});
    const plist::Value legacyBranch = makeDictionary({{"Identifier", "C2"},
                                                  {"Parent Identifier", "T1"},
                                                  {"Branch", makeDictionary({{"Auto Line Width", false}})}});
    const plist::Value legacyBranchWithoutFlag = makeDictionary(
        {{"Identifier", "C3"}, {"Parent Identifier", "T1"}, {"Branch", makeDictionary({{"Line Width", 4.0}})}});
    const plist::Value root =
        makeDictionary({{"Identifier", "T1"},
                    {"Children", plist::Array{withoutBranch, modernBranch, legacyBranch, legacyBranchWithoutFlag}}});
    const plist::Value contents = contentsOf({root});

    // Format 3 and older: the legacy branch dictionaries replace the styles
    // after the theme's automatic width was applied, so they win.
    const Document v1 = readPackage(packageOf(versionInfo(1), makeDictionary({}), contents, themeMember()));
    const QList<Topic> &children = *rootTopic(v1).children;
    EXPECT_EQ(children.at(0).branch, std::nullopt);
    // The theme's true and the nested width of 2 are both gone: C1 has no flat branch keys, so the
    // legacy step replaced its style with a blank one.
    EXPECT_EQ(children.at(1).branch->style->autoLineWidth, std::nullopt);
    EXPECT_EQ(children.at(1).branch->style->lineWidth, std::nullopt);
    EXPECT_EQ(children.at(2).branch->style->autoLineWidth, false);
    EXPECT_EQ(children.at(3).branch->style->autoLineWidth, std::nullopt);
    EXPECT_EQ(children.at(3).branch->style->lineWidth, 4.0);

    // Without the legacy step in between, the stored theme's value stays.
    Document v1Modern = readPackage(packageOf(versionInfo(5), makeDictionary({}), contents, themeMember()));
    v1Modern.info = Info{1};
    // The package is empty, so the legacy step finds no raw body and is skipped, while the theme
    // step runs as for any version 1 document.
    migrateToCurrentVersion(PackageFolder(), v1Modern);
    const QList<Topic> &modern = *rootTopic(v1Modern).children;
    // The theme's width goes only to topics that already have a branch; it does not create one.
    EXPECT_EQ(modern.at(0).branch, std::nullopt);
    EXPECT_EQ(modern.at(1).branch->style->autoLineWidth, true);
    EXPECT_EQ(modern.at(1).branch->style->lineWidth, 2.0);
    // C2's false was stored as a flat key, which the nested layout does not read, so nothing
    // stands against the theme's true.
    EXPECT_EQ(modern.at(2).branch->style->autoLineWidth, true);
}

TEST_F(MigrationWithStoredTheme, VersionOneSkipsTheThemeStepWhenNoStoredThemeIsFound)
{
    const plist::Value child =
        makeDictionary({{"Identifier", "C1"}, {"Parent Identifier", "T1"}, {"Branch", branchWith({})}});
    const plist::Value contents = contentsOf({makeDictionary({{"Identifier", "T1"}, {"Children", plist::Array{child}}})});
    // No identifier, an identifier for which no theme was stored, and one with a path in front of
    // the stored theme's name. None of them may lead to a theme, and the version still has to
    // reach 5.
    for (const plist::Value &theme :
         {makeDictionary({}), makeDictionary({{"Identifier", "0A0A0A0A-0000-4000-8000-000000000000"}}),
          makeDictionary({{"Identifier", "../" + m_identifier}})}) {
        Document document = readPackage(packageOf(versionInfo(5), makeDictionary({}), contents, theme));
        document.info = Info{1};
        migrateToCurrentVersion(PackageFolder(), document);
        EXPECT_EQ(rootTopic(document).children->at(0).branch, Branch{});
        EXPECT_EQ(document.info, Info{5});
    }
}

// Missing and empty identifiers are treated alike: both are replaced when the document is opened.
// No parent identifier is set on the topics built here, so the links checked at the end come from
// the trip through write and read.
TEST(OpeningTopics, TopicsWithoutIdentifiersGetOneThatStays)
{
    Document stored = Document::makeNew();
    Topic root;  // no identifier at all
    root.label = QStringLiteral("root");
    Topic child(QStringLiteral(""));  // an empty one
    child.children = QList<Topic>{Topic(QStringLiteral("kept"))};
    root.children = QList<Topic>{child};
    stored.contents->topics = QList<Topic>{root};
    const std::optional<PackageFolder> package = stored.write();
    ASSERT_TRUE(package);

    const Document read = readPackage(*package);
    const Topic &openedRoot = rootTopic(read);
    // Has to stop the test on failure, since the next line looks inside the optional.
    ASSERT_TRUE(openedRoot.identifier);
    EXPECT_FALSE(openedRoot.identifier->isEmpty());
    // The same identifier on every look-up, so the topic can be selected.
    EXPECT_EQ(openedRoot.id(), openedRoot.id());
    const Topic &openedChild = openedRoot.children->at(0);
    ASSERT_TRUE(openedChild.identifier);
    EXPECT_FALSE(openedChild.identifier->isEmpty());
    EXPECT_NE(openedChild.identifier, openedRoot.identifier);
    EXPECT_EQ(openedChild.parentIdentifier, openedRoot.identifier);
    // A topic that had one keeps it, and its link to its parent follows.
    EXPECT_EQ(openedChild.children->at(0).identifier, QStringLiteral("kept"));
    EXPECT_EQ(openedChild.children->at(0).parentIdentifier, openedChild.identifier);
}
