/*
 * Drives the colour swatch, the template grid and the colour picker by clicks, key presses and
 * dialog changes, and checks what they write through their signals. Colours are compared by their
 * hex text, so two colour models with the same text count as one colour. An empty optional stands
 * for a mixed selection or for text that gives no colour. The grid tests cover marking, writing
 * and closing in isolation; the picker tests then check that grid and dialog writes reach the
 * picker's own signal and selection, with a gesture number tying the writes of one dialog
 * together.
 */
#include "inspector/controls/ColorChoice.h"
#include "inspector/controls/ColorPickerView.h"
#include "inspector/controls/ColorSwatch.h"
#include "inspector/controls/ColorTemplateGridPicker.h"
#include "model/ColorText.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using OptionalColor = std::optional<QColor>;

// Reads the first argument of the recorded emission at the given index. The index must exist, so
// callers assert the count first. An empty result is a real written value meaning no colour.
OptionalColor editedValue(const QSignalSpy &spy, int index = 0)
{
    return spy.at(index).first().value<OptionalColor>();
}

// With no selection the swatch does not match, so a click is offered. Once the selection has the
// swatch's own text, a click is swallowed and the count stays at 1.
TEST(ColorSwatchTest, MarksByColorTextAndOffersOnlyAnotherColor)
{
    ColorSwatch swatch(QColor(255, 0, 0));
    QSignalSpy picked(&swatch, &ColorSwatch::picked);
    EXPECT_FALSE(swatch.matches());
    swatch.click();
    EXPECT_EQ(picked.count(), 1);
    // Another colour model with the same colour text matches.
    swatch.setSelection(QColor::fromRgbF(1, 0, 0).toHsv());
    EXPECT_TRUE(swatch.matches());
    swatch.click();
    EXPECT_EQ(picked.count(), 1);
    // One step in blue changes the text from #FF0000FF to #FF0001FF, which is enough to lose the
    // match.
    swatch.setSelection(QColor(255, 0, 1));
    EXPECT_FALSE(swatch.matches());
    EXPECT_EQ(swatch.size(), QSize(37, 20));
}

// Four rows of six and one of five give the 29 swatches.
TEST(ColorTemplateGridTest, HoldsTwentyNineColoursThatMarkThemselves)
{
    const auto &rows = ColorTemplateGridPicker::templateColors();
    ASSERT_EQ(rows.size(), 5);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(rows[row].size(), 6);
    EXPECT_EQ(rows[4].size(), 5);
    // Matching works on text, so each template colour must come through writing and reading its
    // text unchanged, or its swatch could not mark itself after a hex entry.
    for (const QList<QColor> &row : rows) {
        for (const QColor &color : row)
            EXPECT_EQ(hexString(*colorFromHex(hexString(color))), hexString(color));
    }
    ColorTemplateGridPicker grid{QColor(Qt::white)};
    ASSERT_EQ(grid.templateSwatches().size(), 29);
    // The field shows eight digits, alpha included, without the leading #.
    EXPECT_EQ(grid.hexField()->text(), QStringLiteral("FFFFFFFF"));
    int marked = 0;
    for (ColorSwatch *swatch : grid.templateSwatches())
        marked += swatch->matches();
    // Exactly one mark also shows that no second template shares the text of white.
    EXPECT_EQ(marked, 1);
    // Index 24 is 4 * 6, the first swatch after the four full rows.
    EXPECT_TRUE(grid.templateSwatches()[24]->matches());
}

TEST(ColorTemplateGridTest, MixedStartMarksOnlyTheClearPreview)
{
    ColorTemplateGridPicker grid(std::nullopt);
    EXPECT_EQ(grid.hexField()->text(), QString());
    for (ColorSwatch *swatch : grid.templateSwatches())
        EXPECT_FALSE(swatch->matches());
    EXPECT_TRUE(grid.previewSwatch()->matches());
    // Changing the text moves the preview before any commit. The selection is still empty, so the
    // preview now shows a colour that no longer matches it.
    grid.hexField()->setText(QStringLiteral("FF0000"));
    EXPECT_EQ(hexString(grid.previewSwatch()->color()), QStringLiteral("#FF0000FF"));
    EXPECT_FALSE(grid.previewSwatch()->matches());
}

// The grid starts at white, so swatch 24 is the marked one. Clicking another swatch must write,
// move the mark and refresh the field in one go, without asking to be closed.
TEST(ColorTemplateGridTest, ASwatchTapWritesAtOnceAndKeepsTheGridOpen)
{
    ColorTemplateGridPicker grid{QColor(Qt::white)};
    QSignalSpy edited(&grid, &ColorTemplateGridPicker::selectionEdited);
    QSignalSpy dismissed(&grid, &ColorTemplateGridPicker::dismissRequested);
    grid.templateSwatches()[24]->click();
    EXPECT_EQ(edited.count(), 0) << "the marked swatch writes nothing";
    grid.templateSwatches()[0]->click();
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(hexString(*editedValue(edited)), hexString(ColorTemplateGridPicker::templateColors()[0][0]));
    EXPECT_TRUE(grid.templateSwatches()[0]->matches());
    EXPECT_FALSE(grid.templateSwatches()[24]->matches());
    // mid(1) drops the # that the field leaves out.
    EXPECT_EQ(grid.hexField()->text(), hexString(ColorTemplateGridPicker::templateColors()[0][0]).mid(1));
    EXPECT_EQ(dismissed.count(), 0);
}

struct HexCase
{
    const char *text;
    const char *colorText; // empty: no colour
};

class HexFieldCommit : public ::testing::TestWithParam<HexCase>
{
};

// Starts from blue, which no case spells, so each commit is a change and must write exactly once.
// Unreadable text is not ignored: it writes an empty optional and still closes the grid.
TEST_P(HexFieldCommit, ReadsSixOrEightDigitsOnly)
{
    const HexCase &c = GetParam();
    ColorTemplateGridPicker grid{QColor(Qt::blue)};
    QSignalSpy edited(&grid, &ColorTemplateGridPicker::selectionEdited);
    QSignalSpy dismissed(&grid, &ColorTemplateGridPicker::dismissRequested);
    grid.hexField()->setText(QString::fromUtf8(c.text));
    QTest::keyClick(grid.hexField(), Qt::Key_Return);
    EXPECT_EQ(dismissed.count(), 1) << "every commit closes the grid";
    ASSERT_EQ(edited.count(), 1);
    const OptionalColor value = editedValue(edited);
    // A first character of zero marks the empty string, the cases that expect no colour. In the
    // other branch value_or turns a missing colour into a failed comparison instead of reading an
    // empty optional.
    if (*c.colorText)
        EXPECT_EQ(hexString(value.value_or(QColor())), QString::fromUtf8(c.colorText));
    else
        EXPECT_FALSE(value.has_value());
}

// Six digits get alpha FF, letter case does not matter and one leading # is optional. Three or
// seven digits, a non-hex letter, a second # or a leading space give no colour.
INSTANTIATE_TEST_SUITE_P(Table, HexFieldCommit,
                         ::testing::Values(HexCase{"FF8000", "#FF8000FF"}, HexCase{"#ff8000", "#FF8000FF"},
                                           HexCase{"FF800080", "#FF800080"}, HexCase{"#FF800080", "#FF800080"},
                                           HexCase{"FFF", ""}, HexCase{"FF8000F", ""}, HexCase{"GG8000", ""},
                                           HexCase{"", ""}, HexCase{"##FF8000", ""}, HexCase{" FF8000", ""}));

// A commit that leaves the selection as it was writes nothing: blue against its own text, and
// empty text against an empty selection. The second grid still asks to close, so closing does not
// depend on a write.
TEST(ColorTemplateGridTest, CommittingTheUnchangedOrEmptyTextWritesNothing)
{
    ColorTemplateGridPicker colored{QColor(Qt::blue)};
    QSignalSpy edited(&colored, &ColorTemplateGridPicker::selectionEdited);
    QTest::keyClick(colored.hexField(), Qt::Key_Return);
    EXPECT_EQ(edited.count(), 0);

    ColorTemplateGridPicker mixed(std::nullopt);
    QSignalSpy mixedEdited(&mixed, &ColorTemplateGridPicker::selectionEdited);
    QSignalSpy dismissed(&mixed, &ColorTemplateGridPicker::dismissRequested);
    QTest::keyClick(mixed.hexField(), Qt::Key_Return);
    EXPECT_EQ(mixedEdited.count(), 0);
    EXPECT_EQ(dismissed.count(), 1);
}

class ColorPickerViewTest : public ::testing::Test
{
protected:
    // The factory is static and outlives a test, while the one set below captures a local by
    // reference. Resetting it here also covers a test that stops early at a failed assertion.
    void TearDown() override { ColorPickerView::setColorDialogFactory({}); }
};

// A gesture lasts as long as one dialog: all its writes carry the same number in the second signal
// argument, and a reopened dialog gets another.
TEST_F(ColorPickerViewTest, TheDialogWritesOneGestureAlsoOnAMixedSelection)
{
    int made = 0;
    ColorPickerView::setColorDialogFactory([&made](QWidget *parent) {
        ++made;
        return new QColorDialog(parent);
    });
    ColorPickerView picker;
    QSignalSpy edited(&picker, &ColorPickerView::selectionEdited);
    picker.openColorDialog();
    ASSERT_NE(picker.colorDialog(), nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(picker.colorDialog()->isModal());
    EXPECT_TRUE(picker.colorDialog()->testOption(QColorDialog::ShowAlphaChannel));
    // With no selection to show, the dialog starts at opaque white.
    EXPECT_EQ(hexString(picker.colorDialog()->currentColor()), QStringLiteral("#FFFFFFFF"));
    picker.openColorDialog();
    EXPECT_EQ(made, 1) << "one dialog per well";

    picker.colorDialog()->setCurrentColor(QColor(10, 20, 30));
    picker.colorDialog()->setCurrentColor(QColor(10, 20, 30).toHsv());
    EXPECT_EQ(edited.count(), 1) << "the same colour text is not offered twice";
    picker.colorDialog()->setCurrentColor(QColor(40, 50, 60, 128));
    // One call may be reported as more than one change, so only a minimum is required and the last
    // write is the one compared.
    ASSERT_GE(edited.count(), 2);
    // In hex, 40, 50, 60 and 128 are 28, 32, 3C and 80.
    EXPECT_EQ(hexString(*editedValue(edited, edited.count() - 1)), QStringLiteral("#28323C80"));
    for (int i = 1; i < edited.count(); ++i)
        EXPECT_EQ(edited.at(i).at(1).toULongLong(), edited.at(0).at(1).toULongLong());
    EXPECT_EQ(hexString(*picker.selection()), QStringLiteral("#28323C80"));

    picker.colorDialog()->close();
    // Deferred deletion normally waits for the event loop, which does not run here, so it is
    // flushed by hand before the dialog pointer is expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(picker.colorDialog(), nullptr);
    picker.openColorDialog();
    EXPECT_EQ(hexString(picker.colorDialog()->currentColor()), QStringLiteral("#28323C80"));
    const int before = edited.count();
    picker.colorDialog()->setCurrentColor(QColor(Qt::red));
    ASSERT_GT(edited.count(), before);
    EXPECT_NE(edited.last().at(1).toULongLong(), edited.first().at(1).toULongLong()) << "a new dialog, a new gesture";
    picker.colorDialog()->close();
}

// Both ways of writing in the grid must reach the picker: a swatch click with a colour, then
// unreadable text with an empty optional that also clears the selection.
TEST_F(ColorPickerViewTest, TheGridWritesThroughThePicker)
{
    ColorPickerView picker;
    picker.setSelection(QColor(Qt::white));
    picker.show();
    QSignalSpy edited(&picker, &ColorPickerView::selectionEdited);
    picker.openTemplateGrid();
    auto *grid = qobject_cast<ColorTemplateGridPicker *>(picker.templateGrid());
    ASSERT_NE(grid, nullptr);
    grid->templateSwatches()[3]->click();
    ASSERT_EQ(edited.count(), 1);
    grid->hexField()->setText(QStringLiteral("nonsense"));
    QTest::keyClick(grid->hexField(), Qt::Key_Return);
    ASSERT_EQ(edited.count(), 2);
    EXPECT_FALSE(editedValue(edited, 1).has_value());
    EXPECT_FALSE(picker.selection().has_value());
    // The commit only schedules the grid's deletion. After this flush the local grid pointer must
    // not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(picker.templateGrid(), nullptr) << "the commit closed the popover";
}

TEST(ColorChoiceTest, ComparesByColorText)
{
    EXPECT_TRUE(sameColorText(std::nullopt, std::nullopt));
    EXPECT_FALSE(sameColorText(QColor(Qt::black), std::nullopt));
    EXPECT_TRUE(sameColorText(QColor(Qt::red), QColor::fromRgbF(1, 0, 0).toHsl()));
    // Half of 255 is 127.5, and the expected channel is 127, not 128.
    EXPECT_EQ(atColorTextPrecision(QColor::fromRgbF(0.5f, 0.5f, 0.5f)), QColor(127, 127, 127));
}

} // namespace
} // namespace corvantis
