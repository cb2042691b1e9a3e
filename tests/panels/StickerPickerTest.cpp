/*
 * Works the sticker picker through its search field, grid, colour picker and dismiss button. Each
 * test starts with a shown picker holding the whole catalogue in red; it then acts on one control
 * and checks the categories, the grid or the signals the picker sends.
 */
#include "inspector/controls/ColorPickerView.h"
#include "inspector/controls/DismissButton.h"
#include "panels/StickerGrid.h"
#include "panels/StickerPicker.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

// The picker is sized and exposed before a test body runs, so the grid has its layout by the time
// cellRect() is asked for positions.
class StickerPickerTest : public ::testing::Test
{
protected:
    StickerPickerTest() : picker(QColor(Qt::red))
    {
        picker.resize(picker.sizeHint());
        picker.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&picker));
    }

    StickerPicker picker;
};

TEST_F(StickerPickerTest, OpensOnTheWholeCatalogueInAnAdaptiveGrid)
{
    EXPECT_EQ(picker.sizeHint(), QSize(380, 420));
    EXPECT_EQ(picker.categories().size(), 11);
    // Four columns need 4 * 50 + 3 * 30 = 290 of the 380 in width. Five would need 370, leaving
    // just 10 for anything else, so no more than four are demanded.
    StickerGrid *grid = picker.grid();
    // Columns of at least 50 with 30 between them in the picker's width.
    EXPECT_GE(grid->columnCount(), 4);
    const QRect first = grid->cellRect("StickerPickerBasketballTemplate");
    const QRect second = grid->cellRect("StickerPickerBikingTemplate");
    EXPECT_GE(first.width(), 50);
    // QRect::right() is the last column inside the rectangle, hence the extra 1: a cell from 0
    // with width 50 has right() 49, and with the next at 80 the gap is 80 - 49 - 1 = 30.
    EXPECT_EQ(second.left() - first.right() - 1, 30);
    EXPECT_LT(grid->headerRect("Activities").bottom(), first.top());
    EXPECT_EQ(grid->tint(), QColor(Qt::red));
}

TEST_F(StickerPickerTest, SearchNarrowsTheSectionsAndClearingShowsAllAgain)
{
    picker.searchField()->setText(QStringLiteral("heart"));
    ASSERT_EQ(picker.categories().size(), 2);
    // A sticker that the search has filtered out has no cell, which shows as an empty rectangle.
    EXPECT_TRUE(picker.grid()->cellRect("StickerPickerBasketballTemplate").isEmpty());
    picker.searchField()->setText(QStringLiteral("nothing like it"));
    EXPECT_TRUE(picker.categories().isEmpty());
    picker.searchField()->clear();
    EXPECT_EQ(picker.categories().size(), 11);
}

TEST_F(StickerPickerTest, ATapPicksTheFullAssetName)
{
    QSignalSpy picked(&picker, &StickerPicker::picked);
    QSignalSpy dismissed(&picker, &StickerPicker::dismissRequested);
    QTest::mouseClick(picker.grid(), Qt::LeftButton, {},
                      picker.grid()->cellRect("StickerPickerCheckeredFlagTemplate").center());
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.first().first().toString(), QStringLiteral("StickerPickerCheckeredFlagTemplate"));

    picker.dismissButton()->click();
    // One dismissal after both clicks shows that picking a sticker does not itself ask to close
    // the picker.
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_EQ(picked.count(), 1);
}

TEST_F(StickerPickerTest, AColourChosenRedrawsTheStickersAndIsAnnounced)
{
    QSignalSpy edited(&picker, &StickerPicker::tintColorEdited);
    // Emitting the signal by hand stands in for a choice in the colour picker. The picker must
    // pass the colour to the grid and announce it once.
    emit picker.colorPicker()->selectionEdited(QColor(Qt::blue), 1);
    EXPECT_EQ(picker.grid()->tint(), QColor(Qt::blue));
    ASSERT_EQ(edited.count(), 1);
    // No colour (text in the hexadecimal field that is none) keeps the tint.
    emit picker.colorPicker()->selectionEdited(std::nullopt, 2);
    EXPECT_EQ(picker.tintColor(), QColor(Qt::blue));
    EXPECT_EQ(edited.count(), 1);
}

} // namespace
} // namespace corvantis
