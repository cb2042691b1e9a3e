/*
 * Pins the stored form of a theme and the rules for reading it back. Most tests build a dictionary
 * or a theme, pass it through fromPlist or toPlist, and compare whole values, so a field lost on
 * the way shows up as inequality. Decoding has two levels of strictness: unreadable colour text is
 * dropped, while a value of the wrong kind fails the theme. Duplication is checked with a
 * replaceable identifier source, which makes the copy predictable.
 */
#include "model/Theme.h"

#include "PlistTestHelpers.h"
#include "model/Uuid.h"

#include <gtest/gtest.h>

using namespace corvantis;
using corvantis::testing::keysOf;
using corvantis::testing::makeDictionary;

namespace {

// Has to stay above identifierOnlyForm, which copies it: namespace-scope objects in one file are
// initialised in order of definition.
const plist::Value emptyDictionary{plist::Dictionary{}};

// The four styles and the colour list are written even when empty, whereas the absent label,
// author, version and background colour leave no entry.
const plist::Value identifierOnlyForm = makeDictionary({{"Identifier", "T"},
                                                        {"Floating Topic", emptyDictionary},
                                                        {"Topic", emptyDictionary},
                                                        {"Branch", emptyDictionary},
                                                        {"Relationship", emptyDictionary},
                                                        {"Template Colors", plist::Array{}}});

TEST(ThemeRecord, NewThemeStoresEmptyStylesAndList)
{
    const Theme theme("T");
    EXPECT_EQ(theme.toPlist(), identifierOnlyForm);
    // A failed decode gives an empty optional, which is unequal to a theme, so no separate check
    // for success is needed.
    EXPECT_EQ(Theme::fromPlist(theme.toPlist()), theme);
}

TEST(ThemeRecord, MissingStylesAndListDecodePresentAndEmpty)
{
    const std::optional<Theme> theme = Theme::fromPlist(makeDictionary({{"Identifier", "T"}}));
    ASSERT_TRUE(theme);
    EXPECT_EQ(*theme, Theme("T"));
    EXPECT_FALSE(theme->label || theme->author || theme->version || theme->backgroundColor);
    EXPECT_EQ(theme->toPlist(), identifierOnlyForm);

    // Decoding does not invent an identifier, and the encoder then leaves the key out.
    const std::optional<Theme> anonymous = Theme::fromPlist(makeDictionary({}));
    ASSERT_TRUE(anonymous);
    EXPECT_FALSE(anonymous->identifier().has_value());
    EXPECT_EQ(keysOf(anonymous->toPlist()),
              QStringList({"Floating Topic", "Topic", "Branch", "Relationship", "Template Colors"}));
}

TEST(ThemeRecord, EveryFieldRoundTrips)
{
    Theme theme("T");
    theme.label = "Ocean";
    theme.author = "Corvantis";
    theme.version = "1.2";
    theme.backgroundColor = QColor(255, 127, 0);
    // These lines write through styles without creating them, which relies on Theme("T") starting
    // with the four styles present.
    theme.floatingTopic->fontSize = 20;
    theme.topic->shapeType = TopicShapeType::pill;
    theme.branch->autoLineWidth = true;
    theme.relationship->lineWidth = 0;
    theme.templateColors = QList<QColor>({QColor(Qt::red), QColor(0, 0, 255, 128)});

    const plist::Value stored = theme.toPlist();
    // The lists are compared in sequence, so this fixes the order of the entries as well as their
    // names.
    EXPECT_EQ(keysOf(stored), QStringList({"Identifier", "Label", "Author", "Version", "Background Color",
                                           "Floating Topic", "Topic", "Branch", "Relationship", "Template Colors"}));
    // Channels are stored as red, green, blue, alpha: 127 becomes 7F, and below the alpha 128
    // becomes 80.
    EXPECT_EQ(*stored.asDictionary()->find("Background Color"), plist::Value("#FF7F00FF"));
    EXPECT_EQ(*stored.asDictionary()->find("Template Colors"), plist::Value(plist::Array{"#FF0000FF", "#0000FF80"}));
    EXPECT_EQ(Theme::fromPlist(stored), theme);
}

TEST(ThemeRecord, RefusedTemplateColoursAreDropped)
{
    const std::optional<Theme> theme = Theme::fromPlist(
        makeDictionary({{"Template Colors", plist::Array{"#FF0000FF", "zz", "#00FF00", ""}}, {"Background Color", ""}}));
    ASSERT_TRUE(theme);
    // The refused entries leave no gap: the two readable colours close up and keep their order.
    EXPECT_EQ(theme->templateColors, QList<QColor>({QColor(255, 0, 0), QColor(0, 255, 0)}));
    EXPECT_FALSE(theme->backgroundColor.has_value());
    const plist::Value stored = theme->toPlist();
    EXPECT_EQ(*stored.asDictionary()->find("Template Colors"), plist::Value(plist::Array{"#FF0000FF", "#00FF00FF"}));
    EXPECT_FALSE(stored.asDictionary()->contains("Background Color"));
}

TEST(ThemeRecord, ValueOfTheWrongKindFailsTheTheme)
{
    // Values are not converted: the number 1.0 is no version text and 0xFF0000 is no colour. The
    // last row shows that one element of the wrong kind fails the list, unlike unreadable text in
    // a list.
    const std::vector<std::pair<const char *, plist::Value>> cases = {
        {"Identifier", 1},
        {"Label", true},
        {"Author", plist::Array{}},
        {"Version", 1.0},
        {"Background Color", 0xFF0000},
        {"Floating Topic", "style"},
        {"Topic", makeDictionary({{"Shape Type", "oval"}})},
        {"Branch", makeDictionary({{"Line Width", "3"}})},
        {"Relationship", makeDictionary({{"Line Color", 1}})},
        {"Template Colors", "#FF0000FF"},
        {"Template Colors", plist::Array{"#FF0000FF", 3}},
    };
    // The key under test is added after a valid identifier; in the "Identifier" row it repeats
    // that key, so the later entry has to win for the row to mean anything.
    for (const auto &[key, value] : cases)
        EXPECT_FALSE(Theme::fromPlist(makeDictionary({{"Identifier", "T"}, {key, value}}))) << key;
    EXPECT_FALSE(Theme::fromPlist(plist::Value("theme")));
}

TEST(ThemeRecord, DuplicateChangesOnlyTheIdentifier)
{
    // Source and expected copy come from the same data apart from the identifier, so one
    // comparison covers the other fields.
    auto storedTheme = [](const char *identifier) {
        return makeDictionary({{"Identifier", identifier},
                               {"Label", "Ocean"},
                               {"Topic", makeDictionary({{"Font Name", "DejaVu Sans"}})},
                               {"Template Colors", plist::Array{"#0000FFFF"}}});
    };
    const Theme source = *Theme::fromPlist(storedTheme("SOURCE"));

    const Theme first = source.duplicated();
    const Theme second = source.duplicated();
    EXPECT_NE(first, source);
    EXPECT_NE(first.identifier(), second.identifier());
    // The usual text form of a UUID: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(first.identifier()->size(), 36);

    // Installed after the first two copies, because from here on duplicated() receives the fixed
    // text; any earlier, both copies would carry the same identifier.
    ScopedUuidGenerator generator([] { return QStringLiteral("COPY"); });
    EXPECT_EQ(source.duplicated(), Theme::fromPlist(storedTheme("COPY")));
}

TEST(ThemeRecord, EqualityAndHash)
{
    const plist::Value stored = makeDictionary({{"Identifier", "T"}, {"Template Colors", plist::Array{"#123456"}}});
    const Theme first = *Theme::fromPlist(stored);
    const Theme second = *Theme::fromPlist(stored);
    EXPECT_EQ(first, second);
    EXPECT_EQ(qHash(first), qHash(second));

    // A missing list decodes as an empty one, yet in memory absent and empty remain different
    // values.
    Theme withoutList = first;
    withoutList.templateColors.reset();
    Theme emptyList = first;
    emptyList.templateColors = QList<QColor>();
    EXPECT_NE(withoutList, emptyList);
}

} // namespace
