/*
 * Checks the note and link editors that two window flags open in a popover below the selected
 * topic. Setting a flag shows its editor; closing the popover, changing the selection or starting
 * to edit the label takes the editor away and clears the flag. Only one editor is shown at a time,
 * so opening the second puts the first away. A topic has to be selected before the flag is set,
 * because a flag that can't show anything is cleared at once.
 */
#include "canvas/interaction/InteractionFixture.h"

#include "actions/LinkEditorButton.h"
#include "actions/NoteEditorButton.h"
#include "canvas/interaction/TopicEditorPopovers.h"
#include "canvas/interaction/LinkEditor.h"
#include "canvas/interaction/NoteEditor.h"
#include "platform/widgets/Popover.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

using Flag = WindowContext::Flag;

class InteractionEditorPopover : public InteractionFixture
{
protected:
    // Its popover() is null while no editor is shown, which the tests use as the sign that one has
    // closed.
    TopicEditorPopovers *popovers() const { return interaction->editorPopovers(); }
    bool flag(Flag f) const { return context->flag(f); }
};

TEST_F(InteractionEditorPopover, FlagOpensTheEditorUnderTheSelectedTopic)
{
    canvas->setSelection(ids({"R1"}));
    context->setFlag(Flag::IsNoteEditorPresented, true);
    // Read without a wait: the popover must be there by the time setFlag returns.
    Popover *popover = popovers()->popover();
    ASSERT_NE(popover, nullptr);
    EXPECT_TRUE(popover->isVisible());
    EXPECT_EQ(popovers()->topicIdentifier(), "R1");
    ASSERT_NE(popover->findChild<NoteEditor *>(), nullptr);
    EXPECT_EQ(popover->findChild<NoteEditor *>()->textEdit()->toPlainText(), "A note on R1");
    // Below the topic.
    const QRect topicOnScreen(viewport()->mapToGlobal(at(frame("R1").topLeft())),
                              viewport()->mapToGlobal(at(frame("R1").bottomRight())));
    EXPECT_GT(popover->geometry().top(), topicOnScreen.bottom());

    // Closing it clears the note flag only.
    context->setFlag(Flag::IsLinkEditorPresented, false);
    popover->close();
    // Here the popover closes first and the flag follows, the reverse of clearing the flag to
    // close it.
    EXPECT_FALSE(flag(Flag::IsNoteEditorPresented));
    EXPECT_EQ(popovers()->popover(), nullptr);
}

TEST_F(InteractionEditorPopover, LinkEditorWritesOnClose)
{
    canvas->setSelection(ids({"C"}));
    context->setFlag(Flag::IsLinkEditorPresented, true);
    ASSERT_NE(popovers()->popover(), nullptr);
    auto *editor = popovers()->popover()->findChild<LinkEditor *>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor->field(), "example.net");
    // Clearing the flag closes it, and the link is stored.
    context->setFlag(Flag::IsLinkEditorPresented, false);
    EXPECT_EQ(popovers()->popover(), nullptr);
    // The popover is gone at once, but the stored link reaches the canvas item later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("C").proxy->topic.linkBookmarkData == QByteArray("https://example.net"); }));
    EXPECT_FALSE(flag(Flag::IsNoteEditorPresented));
}

TEST_F(InteractionEditorPopover, SeveralSelectedOpenOneForTheFirstInCanvasOrder)
{
    // L has a link but no note, while F has a note: the order on the canvas decides, not which
    // topic already has something to edit.
    canvas->setSelection(ids({"F", "R2", "L"}));
    context->setFlag(Flag::IsNoteEditorPresented, true);
    ASSERT_NE(popovers()->popover(), nullptr);
    // C, L, R1, R2, U, F: L comes first.
    EXPECT_EQ(popovers()->topicIdentifier(), "L");
    // popovers() reports a single popover, so a second one would show up only among the program's
    // windows. Hidden ones are left out of the count.
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.cbegin(), windows.cend(),
                            [](QWidget *w) { return qobject_cast<Popover *>(w) && w->isVisible(); }),
              1);
}

TEST_F(InteractionEditorPopover, FlagThatCannotShowIsCleared)
{
    // Nothing selected.
    context->setFlag(Flag::IsNoteEditorPresented, true);
    // The flag must not stay set with nothing on screen, or it would claim an editor that isn't
    // there.
    EXPECT_FALSE(flag(Flag::IsNoteEditorPresented));
    EXPECT_EQ(popovers()->popover(), nullptr);

    // A label being edited.
    canvas->setSelection(ids({"R1"}));
    // R1 stays selected, so the label editing alone keeps the link editor from opening.
    beginLabelEditing();
    context->setFlag(Flag::IsLinkEditorPresented, true);
    EXPECT_FALSE(flag(Flag::IsLinkEditorPresented));
}

TEST_F(InteractionEditorPopover, GoesAwayWithItsTopicsSelectionAndClearsTheFlag)
{
    canvas->setSelection(ids({"R1"}));
    context->setFlag(Flag::IsNoteEditorPresented, true);
    ASSERT_NE(popovers()->popover(), nullptr);
    // The editor doesn't move along to L, though L could show one; it closes with R1's selection.
    canvas->setSelection(ids({"L"}));
    EXPECT_EQ(popovers()->popover(), nullptr);
    EXPECT_FALSE(flag(Flag::IsNoteEditorPresented));

    // Label editing beginning on the topic closes it too.
    context->setFlag(Flag::IsNoteEditorPresented, true);
    // The flag was cleared along with the first popover, so setting it again opens a new one, now
    // for L.
    ASSERT_NE(popovers()->popover(), nullptr);
    beginLabelEditing();
    EXPECT_EQ(popovers()->popover(), nullptr);
    EXPECT_FALSE(flag(Flag::IsNoteEditorPresented));
}

TEST_F(InteractionEditorPopover, OneEditorAtATime)
{
    canvas->setSelection(ids({"R1"}));
    context->setFlag(Flag::IsNoteEditorPresented, true);
    context->setFlag(Flag::IsLinkEditorPresented, true);
    ASSERT_NE(popovers()->popover(), nullptr);
    // The later flag wins. Putting the note editor away clears its own flag and must leave the
    // link's set.
    EXPECT_EQ(popovers()->editor(), TopicEditorPopovers::Editor::link);
    EXPECT_FALSE(flag(Flag::IsNoteEditorPresented));
    EXPECT_TRUE(flag(Flag::IsLinkEditorPresented));
}

TEST_F(InteractionEditorPopover, EditorButtonsToggleTheFlags)
{
    NoteEditorButton note(*context);
    LinkEditorButton link(*context);
    EXPECT_EQ(note.action()->text(), "Note...");
    EXPECT_EQ(link.action()->text(), "Link...");
    EXPECT_EQ(link.action()->toolTip(), "Add a link to the selected topic of this mindmap.");

    canvas->setSelection(ids({"R1", "L"}));
    QTest::qWait(kSettleMs);
    // The flags would open an editor for the first of several topics; it is the buttons that ask
    // for exactly one.
    EXPECT_FALSE(note.action()->isEnabled());
    EXPECT_FALSE(link.action()->isEnabled());
    canvas->setSelection(ids({"R1"}));
    // The buttons follow the selection only after it settles, and triggering a disabled action
    // does nothing.
    QTest::qWait(kSettleMs);
    EXPECT_TRUE(note.action()->isEnabled());

    note.action()->trigger();
    ASSERT_NE(popovers()->popover(), nullptr);
    EXPECT_EQ(popovers()->editor(), TopicEditorPopovers::Editor::note);
    // Again while shown: the flag goes and the editor with it.
    note.action()->trigger();
    EXPECT_FALSE(flag(Flag::IsNoteEditorPresented));
    EXPECT_EQ(popovers()->popover(), nullptr);
}

} // namespace
