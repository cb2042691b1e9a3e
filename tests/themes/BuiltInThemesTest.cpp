/*
 * Checks the built-in themes against the table that allApplicationThemes() gives. The tests go
 * from a table entry to its resource file, its decoded theme and its identifier, and back from the
 * identifier to the entry. Sets of labels and identifiers are compared with the theme count to
 * show that no two entries share one. The later tests cover how ownership is decided and the order
 * in which the themes are loaded.
 */
#include "themes/ApplicationTheme.h"
#include "themes/ThemeController.h"
#include "themes/ThemeFiles.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

using namespace corvantis;

TEST(BuiltInThemes, EveryResourceFileDecodesWithItsOwnIdentifierAndAFullStyle)
{
    QSet<QString> labels;
    for (ApplicationTheme builtIn : allApplicationThemes()) {
        const QString file = applicationThemeFile(builtIn);
        SCOPED_TRACE(file.toStdString());
        // The ASSERT lines guard the dereferences after them; a failed one ends the whole test,
        // and the trace names the file it stopped at.
        const std::optional<Theme> theme = readThemeFile(file);
        ASSERT_TRUE(theme.has_value());
        EXPECT_EQ(theme->identifier(), rawValue(builtIn));
        ASSERT_TRUE(theme->label.has_value());
        labels.insert(*theme->label);
        EXPECT_TRUE(theme->author && theme->version && theme->backgroundColor);
        ASSERT_TRUE(theme->templateColors.has_value());
        EXPECT_GE(theme->templateColors->size(), 8);
        // Applying a theme restyles main branches only when both styles and a
        // width are there.
        EXPECT_TRUE(theme->floatingTopic && theme->floatingTopic->shapeType);
        EXPECT_TRUE(theme->topic && theme->topic->borderWidth && theme->topic->textColor);
        EXPECT_TRUE(theme->branch && theme->branch->lineWidth && theme->branch->type);
        EXPECT_TRUE(theme->relationship && theme->relationship->lineColor);
    }
    // The set drops duplicates, so two themes with the same label would make it smaller than the
    // count.
    EXPECT_EQ(labels.size(), qsizetype(kApplicationThemeCount));
}

TEST(BuiltInThemes, ResourcesHoldExactlyTheTableFiles)
{
    QStringList expected;
    for (ApplicationTheme builtIn : allApplicationThemes())
        expected << resourceFileName(builtIn) + u'.' + themeFileExtension();
    // The folder is listed by name, not in table order, so the expected names are sorted too. A
    // missing, extra or misspelt file then shows up as a difference.
    expected.sort();
    EXPECT_EQ(QDir(applicationThemesFolder()).entryList(QDir::Files, QDir::Name), expected);
}

TEST(BuiltInThemes, IdentifiersMatchExactly)
{
    QSet<QString> identifiers;
    for (ApplicationTheme builtIn : allApplicationThemes()) {
        const QString identifier = rawValue(builtIn);
        EXPECT_TRUE(isSafeThemeIdentifier(identifier));
        EXPECT_EQ(identifier, identifier.toUpper());
        EXPECT_EQ(applicationThemeFromRaw(identifier), builtIn);
        identifiers.insert(identifier);
    }
    EXPECT_EQ(identifiers.size(), qsizetype(kApplicationThemeCount));

    const QString rainbow = QStringLiteral("8DE74DE9-60CA-446A-A029-5D73577F9A36");
    EXPECT_EQ(rawValue(kDefaultApplicationTheme), rainbow);
    // The lookup neither folds case nor trims: a lower-case form, a trailing space and an empty
    // string each find nothing.
    EXPECT_EQ(applicationThemeFromRaw(rainbow.toLower()), std::nullopt);
    EXPECT_EQ(applicationThemeFromRaw(rainbow + u' '), std::nullopt);
    EXPECT_EQ(applicationThemeFromRaw(QString()), std::nullopt);
}

TEST(BuiltInThemes, ResourceNamesAreCapitalizedCaseNames)
{
    EXPECT_EQ(resourceFileName(ApplicationTheme::blackboard), QStringLiteral("Blackboard"));
    EXPECT_EQ(resourceFileName(ApplicationTheme::charchoal), QStringLiteral("Charchoal"));
    EXPECT_EQ(allApplicationThemes().front(), ApplicationTheme::blackboard);
    EXPECT_EQ(allApplicationThemes().back(), ApplicationTheme::students);
}

TEST(BuiltInThemes, OwnershipFollowsTheTable)
{
    const QString rainbow = rawValue(ApplicationTheme::rainbow);
    EXPECT_EQ(ThemeController::ownership(rainbow), ThemeOwnership::application);
    // Ownership rests on the same exact match, so an identifier that is not in the table, even by
    // case alone, belongs to the user.
    EXPECT_EQ(ThemeController::ownership(rainbow.toLower()), ThemeOwnership::user);
    EXPECT_EQ(ThemeController::ownership(QString()), ThemeOwnership::user);
    EXPECT_EQ(ThemeController::ownership(Theme(rainbow)), ThemeOwnership::application);
    EXPECT_EQ(ThemeController::ownership(Theme()), ThemeOwnership::user);
}

TEST(BuiltInThemes, LoadThemesListsEveryBuiltInThemeByLabel)
{
    const QList<Theme> themes = ThemeController::loadThemes(ThemeOwnership::application);
    ASSERT_EQ(themes.size(), qsizetype(kApplicationThemeCount));
    // Strictly less, so this also fails when two neighbours have equal labels.
    for (qsizetype i = 1; i < themes.size(); ++i)
        EXPECT_LT(*themes[i - 1].label, *themes[i].label);
}
