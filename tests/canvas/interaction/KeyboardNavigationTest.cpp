#include "canvas/interaction/KeyboardFixture.h"

#include "canvas/state/CanvasSides.h"

namespace corvantis::testing {
namespace {

class KeyboardNavigationTest : public KeyboardFixture {};

struct Walk
{
    const char *name;
    std::initializer_list<const char *> from;
    Qt::Key key;
    QStringList expected;
};

TEST_F(KeyboardNavigationTest, FixtureSidesAreAsDrawn)
{
    const auto sideOf = [this](const QString &identifier) {
        for (const CanvasItem &item : canvas->items()) {
            if (item.proxy->identifier() == identifier)
                return sideOfParent(item, canvas->items());
        }
        return CanvasItemLayout::main;
    };
    EXPECT_EQ(sideOf("R1"), CanvasItemLayout::afterParent);
    EXPECT_EQ(sideOf("L1"), CanvasItemLayout::beforeParent);
    EXPECT_EQ(sideOf("U"), CanvasItemLayout::beforeParent);
    EXPECT_EQ(sideOf("FR2"), CanvasItemLayout::afterParent);
    EXPECT_EQ(sideOf("F"), CanvasItemLayout::main);
}

TEST_F(KeyboardNavigationTest, ArrowsWalkTheTree)
{
    const Walk walks[] = {
        // Nothing selected: the first floating topic in canvas order, C.
        {"empty up", {}, Qt::Key_Up, {"C"}},
        {"empty left", {}, Qt::Key_Left, {"C"}},
        // Siblings on the same side.
        {"up to sibling", {"R2"}, Qt::Key_Up, {"R1"}},
        {"down to sibling", {"R1"}, Qt::Key_Down, {"R2"}},
        {"down on the left side", {"L2"}, Qt::Key_Down, {"U"}},
        {"up on the left side", {"U"}, Qt::Key_Up, {"L2"}},
        // From the top (bottom) of a group into the topic's own children.
        {"up into topmost child", {"R1"}, Qt::Key_Up, {"R1a"}},
        {"up into left child when none right", {"L1"}, Qt::Key_Up, {"L1a"}},
        {"down at the bottom without children", {"R2"}, Qt::Key_Down, {"R2"}},
        {"down at the bottom of the left side", {"U"}, Qt::Key_Down, {"U"}},
        // A floating topic goes straight to its children, right side first.
        {"up from root", {"C"}, Qt::Key_Up, {"R1"}},
        {"down from root", {"C"}, Qt::Key_Down, {"R2"}},
        {"down from floating", {"F"}, Qt::Key_Down, {"FR2"}},
        // Left and right: toward the parent, or into the far side's topmost child.
        {"left to parent", {"R1"}, Qt::Key_Left, {"C"}},
        {"right into child", {"R1"}, Qt::Key_Right, {"R1a"}},
        {"right without children", {"R2"}, Qt::Key_Right, {"R2"}},
        {"right to parent from the left", {"L1"}, Qt::Key_Right, {"C"}},
        {"left into child on the left", {"L1"}, Qt::Key_Left, {"L1a"}},
        {"level with parent counts as left", {"U"}, Qt::Key_Right, {"C"}},
        {"level with parent has no left child", {"U"}, Qt::Key_Left, {"U"}},
        {"left from root", {"C"}, Qt::Key_Left, {"L1"}},
        {"right from root", {"C"}, Qt::Key_Right, {"R1"}},
        {"left from floating", {"F"}, Qt::Key_Left, {"FL"}},
        {"right from floating", {"F"}, Qt::Key_Right, {"FR1"}},
        // Several selected: the first in canvas order leads, one stays selected.
        {"several selected", {"R2", "R1"}, Qt::Key_Down, {"R2"}},
        {"several across subtrees", {"L1", "R1b"}, Qt::Key_Up, {"R1a"}},
        {"several, no move possible", {"R2", "U"}, Qt::Key_Down, {"R2", "U"}},
        // A selection naming no topic has no start, and no floating fallback.
        {"stale selection", {"gone"}, Qt::Key_Down, {"gone"}},
    };
    for (const Walk &walk : walks) {
        canvas->setSelection(ids(walk.from));
        press(walk.key);
        EXPECT_EQ(selected(), walk.expected) << walk.name;
    }
    EXPECT_EQ(undoStack().count(), 0);
}

TEST_F(KeyboardNavigationTest, KeysWithModifiersAreLeftAlone)
{
    const Document before = model->document();
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } presses[] = {
        {Qt::Key_Up, Qt::ShiftModifier},        {Qt::Key_Down, Qt::ControlModifier},
        {Qt::Key_Left, Qt::AltModifier},        {Qt::Key_Right, Qt::MetaModifier},
        {Qt::Key_Tab, Qt::ShiftModifier},       {Qt::Key_Tab, Qt::ControlModifier},
        {Qt::Key_Backspace, Qt::AltModifier},   {Qt::Key_Delete, Qt::ShiftModifier},
    };
    for (const auto &key : presses) {
        select({"R1"});
        press(key.key, key.modifiers);
        EXPECT_EQ(selected(), QStringList{"R1"}) << key.key << " " << key.modifiers;
    }
    EXPECT_TRUE(model->document() == before);
}

TEST_F(KeyboardNavigationTest, NumberPadArrowsCountAsArrows)
{
    select({"R2"});
    press(Qt::Key_Up, Qt::KeypadModifier);
    EXPECT_EQ(selected(), QStringList{"R1"});
}

TEST_F(KeyboardNavigationTest, KeysAreTakenEvenWhenNothingHappens)
{
    // Tab with nothing selected neither adds a topic nor moves the focus on.
    auto *other = new QWidget(window.get());
    other->setFocusPolicy(Qt::StrongFocus);
    other->setGeometry(0, 0, 10, 10);
    other->show();
    view->setFocus();
    press(Qt::Key_Tab);
    EXPECT_TRUE(view->hasFocus());
    EXPECT_EQ(undoStack().count(), 0);

    // Return has no command on the canvas.
    select({"R2"});
    const Document before = model->document();
    press(Qt::Key_Return);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(model->document() == before);
    EXPECT_EQ(selected(), QStringList{"R2"});
    EXPECT_FALSE(isEditingLabel());
}

} // namespace
} // namespace corvantis::testing
