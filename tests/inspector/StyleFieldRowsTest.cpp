/*
 * Checks the rows that edit one field each: colours, numbers, flags, menus and segments. A test
 * loads topics, takes a row from its factory, shows it a selection, triggers a change, and then
 * compares the stored fields and the undo count. Topics that disagree, or lack the field, have no
 * common value, and a write then gives them all the same one. Tables of cases cover number bounds,
 * stepping from a mixed selection, menu order and keyboard access.
 */
#include "InspectorFixture.h"

#include "inspector/ChoiceFieldInspector.h"
#include "inspector/ColorFieldInspector.h"
#include "inspector/FlagFieldInspector.h"
#include "inspector/FontNameInspector.h"
#include "inspector/NumberFieldInspector.h"
#include "inspector/SegmentFieldInspector.h"
#include "inspector/StyleFieldRows.h"
#include "inspector/controls/ColorPickerView.h"
#include "inspector/controls/UnitFieldStepper.h"
#include "model/ColorText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace corvantis {
namespace {

using testing::branchWith;
using testing::styledTopic;

// Takes ownership of the row, so the factory must not be given a parent that would delete it as
// well. A row of another type fails the expectation and comes back as an empty pointer.
template <typename Row>
std::unique_ptr<Row> row(FieldInspector *made)
{
    auto *cast = qobject_cast<Row *>(made);
    EXPECT_NE(cast, nullptr);
    return std::unique_ptr<Row>(cast);
}

Topic withFill(const QString &identifier, std::optional<QColor> fill)
{
    Topic topic = styledTopic(identifier);
    topic.style->backgroundColor = fill;
    return topic;
}

class FillColorRow : public testing::InspectorFixture
{
protected:
    // Every call builds a new row, so nothing shown for an earlier selection can leak into the
    // answer.
    QString shown(const QStringList &identifiers)
    {
        auto fill = row<ColorFieldInspector>(makeBackgroundColorInspector());
        show(*fill, identifiers);
        const std::optional<QColor> value = fill->picker()->selection();
        return value ? hexString(*value) : QStringLiteral("none");
    }
};

TEST_F(FillColorRow, ShowsTheCommonValueOnlyWhenEveryTopicHasIt)
{
    Topic unstyled(QStringLiteral("U"));
    unstyled.style.reset();
    // R2 holds the red of R1 in the HSV model. QColor's own comparison treats different models as
    // unequal, so the row has to compare by colour text to find them the same.
    load({withFill("R1", QColor(255, 0, 0)), withFill("R2", QColor::fromRgbF(1, 0, 0).toHsv()),
          withFill("R3", QColor(0, 0, 255)), withFill("R4", std::nullopt), unstyled});
    EXPECT_EQ(shown({"R1", "R2"}), "#FF0000FF") << "another colour model of the same colour text";
    EXPECT_EQ(shown({"R1", "R3"}), "none");
    EXPECT_EQ(shown({"R1", "R4"}), "none") << "a topic without the field";
    EXPECT_EQ(shown({"R1", "U"}), "none") << "a topic without a style";
    EXPECT_EQ(shown({}), "none");
    EXPECT_EQ(steps(), 0) << "a refresh never writes";
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(FillColorRow, AChoiceWritesOnceIntoEveryStyledTopicAndCreatesNoStyle)
{
    Topic unstyled = styledTopic(QStringLiteral("U"));
    unstyled.style.reset();
    load({withFill("R1", QColor(255, 0, 0)), withFill("R2", std::nullopt), unstyled});
    auto fill = row<ColorFieldInspector>(makeBackgroundColorInspector());
    show(*fill, {"R1", "R2", "U"});
    fill->choose(QColor(0, 128, 0), 1);
    EXPECT_EQ(hexString(*style("R1").backgroundColor), "#008000FF");
    EXPECT_EQ(hexString(*style("R2").backgroundColor), "#008000FF");
    // A topic without a style is passed over; giving it one just to hold the fill would change
    // more than the user asked for.
    EXPECT_FALSE(topic("U")->style.has_value());
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(changes->count(), 1);
    // The same colour again, before the items were refreshed: nothing to write.
    fill->choose(QColor(0, 128, 0), 2);
    EXPECT_EQ(steps(), 1);
    // No colour (an unreadable hexadecimal text) is ignored here.
    show(*fill, {"R1", "R2", "U"});
    fill->choose(std::nullopt, 3);
    EXPECT_EQ(steps(), 1);
    EXPECT_FALSE(fill->picker()->selection().has_value()) << "the common value (none: U has no style) shows again";
    show(*fill, {"R1", "R2"});
    fill->choose(std::nullopt, 4);
    EXPECT_EQ(hexString(fill->picker()->selection().value_or(QColor())), "#008000FF");
}

// Topics contain their children by value. Writing back a copy of P taken before C was changed
// would lose the new colour of C.
TEST_F(FillColorRow, ParentAndChildBothKeepTheChange)
{
    load({styledTopic("P", {styledTopic("C")})});
    auto fill = row<ColorFieldInspector>(makeBackgroundColorInspector());
    show(*fill, {"P", "C"});
    fill->choose(QColor(Qt::yellow), 1);
    EXPECT_EQ(style("P").backgroundColor, QColor(Qt::yellow));
    EXPECT_EQ(style("C").backgroundColor, QColor(Qt::yellow));
}

TEST_F(FillColorRow, OneDialogIsOneUndoStep)
{
    load({withFill("R1", QColor(Qt::red)), withFill("R2", QColor(Qt::blue))});
    auto fill = row<ColorFieldInspector>(makeBackgroundColorInspector());
    show(*fill, {"R1", "R2"});
    fill->picker()->openColorDialog();
    QColorDialog *dialog = fill->picker()->colorDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(hexString(dialog->currentColor()), "#FFFFFFFF") << "a mixed selection opens on opaque white";
    // Twenty colours pass through the open dialog, from 10 to 200. The last one stays, and
    // together they form the single step that one undo takes back.
    for (int level = 10; level <= 200; level += 10)
        dialog->setCurrentColor(QColor(level, 0, 0));
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(style("R2").backgroundColor, QColor(200, 0, 0));
    model->undoStack()->undo();
    EXPECT_EQ(style("R1").backgroundColor, QColor(Qt::red));
    EXPECT_EQ(style("R2").backgroundColor, QColor(Qt::blue));
    dialog->close();
}

TEST_F(FillColorRow, AThousandTopicsAreOneStepAndOneChange)
{
    QList<Topic> children;
    // The red values repeat after 256 topics: T300 gets 300 % 256 = 44, and T999 gets 231.
    for (int i = 0; i < 1000; ++i)
        children.append(withFill(QStringLiteral("T%1").arg(i), QColor(i % 256, 0, 0)));
    load({styledTopic("Root", children)});
    QStringList all;
    for (int i = 0; i < 1000; ++i)
        all << QStringLiteral("T%1").arg(i);
    auto fill = row<ColorFieldInspector>(makeBackgroundColorInspector());
    show(*fill, all);
    fill->choose(QColor(Qt::cyan), 1);
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(changes->count(), 1);
    EXPECT_EQ(style("T999").backgroundColor, QColor(Qt::cyan));
    model->undoStack()->undo();
    // Undo has to return each topic's own colour, not one common value. ASSERT stops at the first
    // mismatch instead of reporting up to a thousand.
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(style(QStringLiteral("T%1").arg(i)).backgroundColor, QColor(i % 256, 0, 0));
}

class BorderColorRow : public testing::InspectorFixture
{
};

// The border row can clear its colour, while the fill row ignores an absent choice. Clearing needs
// a common colour to start from, so the mixed pair A and C stays as it is.
TEST_F(BorderColorRow, NoColorClearsOnlyASharedColour)
{
    Topic a = styledTopic("A"), b = styledTopic("B"), c = styledTopic("C");
    a.style->borderColor = b.style->borderColor = QColor(Qt::red);
    c.style->borderColor = QColor(Qt::blue);
    load({a, b, c});
    auto border = row<ColorFieldInspector>(makeBorderColorInspector());
    show(*border, {"A", "C"});
    border->choose(std::nullopt, 1);
    EXPECT_EQ(steps(), 0) << "mixed: no colour changes nothing";
    show(*border, {"A", "B"});
    border->choose(std::nullopt, 2);
    EXPECT_FALSE(style("A").borderColor.has_value());
    EXPECT_FALSE(style("B").borderColor.has_value());
    EXPECT_EQ(style("C").borderColor, QColor(Qt::blue));
    EXPECT_EQ(steps(), 1);
}

class NumberRows : public testing::InspectorFixture
{
};

struct ShownCase
{
    double stored;
    std::optional<qint64> shown;
};

class ShownNumber : public ::testing::TestWithParam<ShownCase>
{
};

// The bounds apply before the fraction is cut off: 12.7 gives 12, not 13, and 1e308 is brought to
// 1000 before it becomes an integer, since converting a double outside the integer's range is
// undefined. Infinities count as no value rather than as the nearest bound.
TEST_P(ShownNumber, IsBoundedAsTheCanvasDrawsItThenTruncated)
{
    EXPECT_EQ(shownInteger(GetParam().stored, 1, 1000), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Table, ShownNumber,
                         ::testing::Values(ShownCase{12.7, 12}, ShownCase{2.5, 2}, ShownCase{1e308, 1000},
                                           ShownCase{-5, 1}, ShownCase{std::nan(""), std::nullopt},
                                           ShownCase{std::numeric_limits<double>::infinity(), std::nullopt},
                                           ShownCase{-std::numeric_limits<double>::infinity(), std::nullopt}));

TEST_F(NumberRows, MixedSizesShowMixedAndACommitSetsAll)
{
    Topic a = styledTopic("A"), b = styledTopic("B");
    a.style->fontSize = 14;
    b.style->fontSize = 18;
    load({a, b});
    auto size = row<NumberFieldInspector>(makeFontSizeInspector());
    show(*size, {"A", "B"});
    EXPECT_FALSE(size->stepper()->value().has_value());
    EXPECT_TRUE(size->stepper()->mixedState());
    // Setting the text alone writes nothing; the commit turns "16" into a value for both topics.
    size->stepper()->textField()->setText("16");
    size->stepper()->commitTextField();
    EXPECT_EQ(style("A").fontSize, 16);
    EXPECT_EQ(style("B").fontSize, 16);
    EXPECT_EQ(steps(), 1);
    // An empty field writes nothing (it would otherwise set 1000 pt).
    size->stepper()->textField()->clear();
    size->stepper()->commitTextField();
    EXPECT_EQ(steps(), 1);
    // The refused empty text is replaced by the value still in force.
    EXPECT_EQ(size->stepper()->textField()->text(), "16 pt");
}

TEST_F(NumberRows, HeldSteppingIsOneStep)
{
    Topic a = styledTopic("A");
    a.style->borderWidth = 1.5;
    load({a});
    auto width = row<NumberFieldInspector>(makeBorderWidthInspector());
    show(*width, {"A"});
    // Showing 1.5 as 1 must not store the shortened number; the undo at the end has to come back
    // to 1.5.
    EXPECT_EQ(width->stepper()->textField()->text(), "1 pt");
    // The second argument groups commits: the three with 77 merge into one undo step, and 78 below
    // starts a new one.
    width->commit(2, 77);
    width->commit(3, 77);
    width->commit(4, 77);
    EXPECT_EQ(style("A").borderWidth, 4);
    EXPECT_EQ(steps(), 1);
    width->commit(5, 78);
    EXPECT_EQ(steps(), 2);
    model->undoStack()->undo();
    model->undoStack()->undo();
    EXPECT_EQ(style("A").borderWidth, 1.5);
}

// A press of a step button while the topics differ: it starts from what the
// canvas draws for the first topic in canvas order, whatever the stepper
// showed before, and writes that one value into every topic.
struct MixedStepCase
{
    // Used as the suffix of the test name, so it must be unique within the table and made of
    // letters, digits or underscores.
    const char *name;
    FieldInspector *(*make)(QWidget *);
    // Stores a value into a topic; absent leaves the field unset.
    void (*store)(Topic &, std::optional<double>);
    std::optional<double> (*read)(const Topic &);
    // Value of A, the earlier topic in canvas order, from which the step is taken.
    std::optional<double> first;
    std::optional<double> second;
    // Above zero presses the increment button, anything else the decrement button.
    int direction;
    double written;
};

void storeSize(Topic &topic, std::optional<double> value) { topic.style->fontSize = value; }
std::optional<double> readSize(const Topic &topic) { return topic.style->fontSize; }
void storeBorder(Topic &topic, std::optional<double> value) { topic.style->borderWidth = value; }
std::optional<double> readBorder(const Topic &topic) { return topic.style->borderWidth; }
// Replaces the whole branch, because a topic from styledTopic() starts without one.
void storeBranch(Topic &topic, std::optional<double> value)
{
    topic.branch = branchWith([value](BranchStyle &style) { style.lineWidth = value; });
}
// The topic must have a branch with a style; only the width itself may be absent.
std::optional<double> readBranch(const Topic &topic) { return topic.branch->style->lineWidth; }

// The fixture already derives from ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MixedStep : public testing::InspectorFixture, public ::testing::WithParamInterface<MixedStepCase>
{
};

TEST_P(MixedStep, StartsFromTheFirstTopicAsDrawnAndIsOneStep)
{
    const MixedStepCase &test = GetParam();
    Topic a = styledTopic("A"), b = styledTopic("B"), other = styledTopic("Other");
    test.store(a, test.first);
    test.store(b, test.second);
    // A distinct value that would show up in the result: if SizeUp started from this leftover it
    // would write 7 instead of 15.
    test.store(other, 6);
    load({styledTopic("Root", {a, b, other})});
    auto number = row<NumberFieldInspector>(test.make(nullptr));
    // A value left over from another selection is not where the step starts.
    show(*number, {"Other"});
    show(*number, {"A", "B"});
    ASSERT_TRUE(number->stepper()->mixedState());
    QToolButton *button =
        test.direction > 0 ? number->stepper()->incrementButton() : number->stepper()->decrementButton();
    button->click();
    EXPECT_EQ(test.read(*topic("A")), test.written);
    EXPECT_EQ(test.read(*topic("B")), test.written);
    EXPECT_EQ(test.read(*topic("Other")), 6);
    EXPECT_EQ(steps(), 1);
    // One undo gives A and B back their different values, including an absent one.
    model->undoStack()->undo();
    EXPECT_EQ(test.read(*topic("A")), test.first);
    EXPECT_EQ(test.read(*topic("B")), test.second);
}

// The written value is the first topic's, bounded, moved by one and bounded again: 1e6 counts as
// 1000 and stays there when stepped up. A value already at its limit is still written into the
// other topic, as in BorderAtTheTop, where A stays 8 and B goes from 2 to 8.
INSTANTIATE_TEST_SUITE_P(
    Table, MixedStep,
    ::testing::Values(MixedStepCase{"SizeUp", makeFontSizeInspector, storeSize, readSize, 14, 18, 1, 15},
                      MixedStepCase{"SizeDown", makeFontSizeInspector, storeSize, readSize, 18, 14, -1, 17},
                      // The canvas draws an unset size at 20 pt.
                      MixedStepCase{"UnsetSize", makeFontSizeInspector, storeSize, readSize, std::nullopt, 18, 1, 21},
                      MixedStepCase{"SizeAtTheTop", makeFontSizeInspector, storeSize, readSize, 1e6, 18, 1, 1000},
                      MixedStepCase{"BorderUp", makeBorderWidthInspector, storeBorder, readBorder, 3, 1, 1, 4},
                      // Unset borders are drawn 0 wide: a step down stays at the bottom.
                      MixedStepCase{"UnsetBorderDown", makeBorderWidthInspector, storeBorder, readBorder, std::nullopt,
                                    4, -1, 0},
                      MixedStepCase{"BorderAtTheTop", makeBorderWidthInspector, storeBorder, readBorder, 8, 2, 1, 8},
                      MixedStepCase{"BranchDown", makeBranchLineWidthInspector, storeBranch, readBranch, 5, 2, -1, 4},
                      // Unset branches are drawn 1 pt wide.
                      MixedStepCase{"UnsetBranchUp", makeBranchLineWidthInspector, storeBranch, readBranch,
                                    std::nullopt, 5, 1, 2}),
    [](const ::testing::TestParamInfo<MixedStepCase> &info) { return std::string(info.param.name); });

// Widths below a topic follow the topic's width.
class BranchWidths : public testing::InspectorFixture
{
protected:
    // Root > T > C > G > GG, every non-root with a branch style of `autoWidth`.
    void loadChain(std::optional<bool> autoWidth, std::optional<double> width = std::nullopt)
    {
        // Absent arguments leave the fields unset, so a test can start from a chain without
        // widths. Root gets no branch.
        auto withBranch = [&](const QString &id, QList<Topic> children) {
            Topic topic = styledTopic(id, std::move(children));
            topic.branch = branchWith([&](BranchStyle &style) {
                style.autoLineWidth = autoWidth;
                style.lineWidth = width;
            });
            return topic;
        };
        load({styledTopic("Root", {withBranch("T", {withBranch("C", {withBranch("G", {withBranch("GG", {})})})})})});
    }
    // The width must be set, so without a starting width this can be read only after a commit.
    double widthOf(const QString &id) const { return *topic(id)->branch->style->lineWidth; }
};

TEST_F(BranchWidths, AWidthCascadesDownTheSubtree)
{
    loadChain(true);
    auto width = row<NumberFieldInspector>(makeBranchLineWidthInspector());
    show(*width, {"T"});
    // Automatic widths lose one per level and never go below 1: T has 3, C has 2, G has 1, and GG
    // stays at 1.
    width->commit(3, 1);
    EXPECT_EQ(widthOf("T"), 3);
    EXPECT_EQ(widthOf("C"), 2);
    EXPECT_EQ(widthOf("G"), 1);
    EXPECT_EQ(widthOf("GG"), 1);

    // A second load builds a new model, so the row has to be shown its items again. Without
    // automatic widths the 5 is copied down unchanged.
    loadChain(false);
    show(*width, {"T"});
    width->commit(5, 2);
    EXPECT_EQ(widthOf("GG"), 5);
}

TEST_F(BranchWidths, AutomaticWidthDerivesFromTheOldWidth)
{
    loadChain(false, 4);
    auto automatic = row<FlagFieldInspector>(makeBranchAutomaticWidthInspector());
    show(*automatic, {"T"});
    EXPECT_FALSE(automatic->toggle()->isChecked());
    // The count starts from the width T already has: 4 stays, then 3, 2 and 1 follow below it.
    automatic->choose(true);
    EXPECT_EQ(widthOf("T"), 4);
    EXPECT_EQ(widthOf("C"), 3);
    EXPECT_EQ(widthOf("G"), 2);
    EXPECT_EQ(widthOf("GG"), 1);
    EXPECT_EQ(steps(), 1);
    show(*automatic, {"T"});
    EXPECT_TRUE(automatic->toggle()->isChecked());
    // Switching off spreads T's width again, so GG goes from 1 to 4 rather than keeping the
    // derived width.
    automatic->choose(false);
    EXPECT_EQ(widthOf("GG"), 4);
}

TEST_F(BranchWidths, NoBranchRecordIsCreated)
{
    Topic bare = styledTopic("Bare");
    Topic noStyle = styledTopic("NoStyle");
    // A branch without a style, as opposed to Bare, which has no branch at all. The row must leave
    // both as they are.
    noStyle.branch = Branch{std::nullopt};
    load({styledTopic("Root", {bare, noStyle})});
    auto type = row<ChoiceFieldInspector>(makeBranchTypeInspector());
    show(*type, {"Bare", "NoStyle"});
    type->choose(2);
    EXPECT_FALSE(topic("Bare")->branch.has_value());
    EXPECT_FALSE(topic("NoStyle")->branch->style.has_value());
    EXPECT_EQ(steps(), 0);
}

struct MenuCase
{
    FieldInspector *(*make)(QWidget *);
    QStringList titles;
    // Counts the options before the separator: 4 puts it between Large and Presentation.
    int separatorIndex; // -1: none
};

class MenuOrder : public ::testing::TestWithParam<MenuCase>
{
};

TEST_P(MenuOrder, ListsTheOptionsInOrder)
{
    auto choice = row<ChoiceFieldInspector>(GetParam().make(nullptr));
    QStringList titles;
    int separator = -1;
    for (QAction *action : choice->menu()->actions()) {
        if (action->isSeparator())
            separator = int(titles.size());
        else
            titles << action->text();
    }
    EXPECT_EQ(titles, GetParam().titles);
    EXPECT_EQ(separator, GetParam().separatorIndex);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MenuOrder,
    ::testing::Values(MenuCase{makeShapeTypeInspector, {"Line", "Rectangle", "Rounded", "Pill", "Ellipse"}, -1},
                      MenuCase{makeBorderTypeInspector, {"Solid", "Dashed", "Dotted"}, -1},
                      MenuCase{makeBranchLineTypeInspector, {"Solid", "Dashed", "Dotted"}, -1},
                      MenuCase{makeBranchTypeInspector, {"Angular", "Curved", "Linear", "Rounded"}, -1},
                      MenuCase{makeImagePositionInspector, {"Leading", "Top", "Trailing", "Bottom"}, -1},
                      MenuCase{makeImageSizeInspector, {"Mini", "Small", "Regular", "Large", "Presentation"}, 4}));

// The parameter is a factory rather than a finished row, because widgets can only be made once the
// test is running.
class MenuRowKeys : public ::testing::TestWithParam<FieldInspector *(*)(QWidget *)>
{
};

// Tab reaches the row; Space, Return and Enter open its menu.
TEST_P(MenuRowKeys, TabReachesTheRowAndAKeyOpensItsMenu)
{
    // Parent of everything below, so the row is deleted with the window and is not wrapped in a
    // unique_ptr.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit(&window);
    layout->addWidget(before);
    FieldInspector *menuRow = GetParam()(&window);
    layout->addWidget(menuRow);
    window.show();
    QApplication::setActiveWindow(&window);
    // Keyboard focus works only in an active window, so the test cannot go on before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(menuRow->hasFocus());
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        // The key has to open the menu without blocking, as QMenu::exec() would, because the test
        // looks for it after keyClick() returns.
        QTest::keyClick(menuRow, key);
        QMenu *opened = nullptr;
        for (QMenu *menu : menuRow->findChildren<QMenu *>()) {
            if (menu->isVisible())
                opened = menu;
        }
        ASSERT_TRUE(opened) << key;
        // Closed before the next key, so that a visible menu is always the work of the key just
        // pressed.
        opened->close();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MenuRowKeys,
                         ::testing::Values(makeShapeTypeInspector, makeBorderTypeInspector, makeImagePositionInspector,
                                           makeImageSizeInspector, makeBranchTypeInspector,
                                           makeBranchLineTypeInspector,
                                           [](QWidget *parent) -> FieldInspector * {
                                               // A lambda without captures converts to the plain
                                               // function pointer the parameter type asks for.
                                               return new FontNameInspector(parent);
                                           }));

class ChoiceRows : public testing::InspectorFixture
{
};

TEST_F(ChoiceRows, ShowTheRawValueAndCheckNoneWhileMixed)
{
    Topic a = styledTopic("A"), b = styledTopic("B"), c = styledTopic("C");
    a.style->borderType = b.style->borderType = TopicBorderType::dotted;
    c.style->borderType = TopicBorderType::solid;
    load({a, b, c});
    auto border = row<ChoiceFieldInspector>(makeBorderTypeInspector());
    show(*border, {"A", "B"});
    EXPECT_EQ(border->valueLabel()->text(), "Dotted");
    // Options are numbered from zero in menu order, so 2 is Dotted and 1, triggered below, is
    // Dashed.
    EXPECT_TRUE(border->optionActions()[2]->isChecked());
    show(*border, {"A", "C"});
    EXPECT_EQ(border->valueLabel()->text(), QString());
    for (QAction *action : border->optionActions())
        EXPECT_FALSE(action->isChecked());
    border->optionActions()[1]->trigger();
    EXPECT_EQ(style("A").borderType, TopicBorderType::dashed);
    EXPECT_EQ(style("C").borderType, TopicBorderType::dashed);
    // B was shown earlier but is not in the current selection, so the write must pass it by.
    EXPECT_EQ(style("B").borderType, TopicBorderType::dotted);
    EXPECT_EQ(border->valueLabel()->text(), "Dashed");
    EXPECT_EQ(steps(), 1);

    auto size = row<ChoiceFieldInspector>(makeImageSizeInspector());
    show(*size, {"A"});
    // Index 4 is also the separator's place among the menu's actions, so choose() has to count
    // options alone to reach the last one.
    size->choose(4);
    EXPECT_EQ(rawValue(*style("A").imageSize), 240);
}

TEST_F(ChoiceRows, AlignmentSegmentsCheckNoneWhileMixed)
{
    Topic a = styledTopic("A"), b = styledTopic("B");
    a.style->textAlignment = TopicTextAlignment::center;
    // B has no alignment set, which makes the pair mixed although A is the only one holding a
    // value.
    load({a, b});
    auto alignment = row<SegmentFieldInspector>(makeTextAlignmentInspector());
    show(*alignment, {"A"});
    EXPECT_TRUE(alignment->segments()[1]->isChecked());
    show(*alignment, {"A", "B"});
    for (QToolButton *segment : alignment->segments())
        EXPECT_FALSE(segment->isChecked());
    alignment->segments()[3]->click();
    EXPECT_EQ(style("B").textAlignment, TopicTextAlignment::justified);
    // The row updates its segments after the write without being shown the items again.
    EXPECT_TRUE(alignment->segments()[3]->isChecked());
}

} // namespace
} // namespace corvantis
