/*
 * Checks how a ThemeController hands out template colours. The store keeps one index for all
 * themes, so each expected colour depends on the calls before it, and the order of calls within a
 * test matters.
 */
#include "themes/ThemeController.h"

#include <gtest/gtest.h>

using namespace corvantis;

namespace {

Theme themeWithColors(std::optional<QList<QColor>> colors)
{
    Theme theme(QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000A"));
    theme.templateColors = std::move(colors);
    return theme;
}

} // namespace

TEST(ColorCycler, HandsOutColoursInTurnAndContinuesAcrossThemes)
{
    ThemeController store;
    const Theme three = themeWithColors(QList<QColor>{Qt::red, Qt::green, Qt::blue});
    QList<QColor> given;
    for (int i = 0; i < 5; ++i)
        given << store.nextColor(three);
    EXPECT_EQ(given, (QList<QColor>{Qt::red, Qt::green, Qt::blue, Qt::red, Qt::green}));
    // Five calls on three colours leave the index at 2: red, green, blue, then red and green
    // again.
    EXPECT_EQ(store.nextColorIndex(), 2);

    // Past the end of a shorter list: start again at its first colour.
    const Theme two = themeWithColors(QList<QColor>{Qt::cyan, Qt::magenta});
    EXPECT_EQ(store.nextColor(two), QColor(Qt::cyan));
    EXPECT_EQ(store.nextColor(two), QColor(Qt::magenta));

    // Still in range for the longer list: go on from the stored index.
    EXPECT_EQ(store.nextColor(three), QColor(Qt::blue));
    // Blue left the index at 3, past the end of both lists. The shorter one restarts with cyan,
    // which sets it to 1, so the longer one goes on with green.
    EXPECT_EQ(store.nextColor(two), QColor(Qt::cyan));
    EXPECT_EQ(store.nextColor(three), QColor(Qt::green));
}

TEST(ColorCycler, ThemeWithoutColoursGivesBlackAndKeepsTheIndex)
{
    ThemeController store;
    for (const std::optional<Theme> &theme :
         {std::optional<Theme>(), std::optional(themeWithColors(std::nullopt)), std::optional(themeWithColors(QList<QColor>{}))}) {
        EXPECT_EQ(store.nextColor(theme), QColor(Qt::black));
        EXPECT_EQ(store.nextColorIndex(), std::nullopt);
    }
    const Theme one = themeWithColors(QList<QColor>{Qt::yellow});
    EXPECT_EQ(store.nextColor(one), QColor(Qt::yellow));
    EXPECT_EQ(store.nextColor(std::nullopt), QColor(Qt::black));
    // Yellow moved the index to 1, already past a one-colour list: it is brought back when a
    // colour is next taken, not when it is stored. Black left it alone.
    EXPECT_EQ(store.nextColorIndex(), 1);
}

TEST(ColorCycler, SharedStoreIsOneInstance)
{
    EXPECT_EQ(&ThemeController::shared(), &ThemeController::shared());
}
