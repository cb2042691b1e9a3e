/*
 * Checks who receives the select-all and delete commands. With an editable text field or text item
 * in focus they act on its text and leave the topics alone; otherwise they act on the canvas. The
 * focus tests therefore set up a real shown window first, then compare both the text and the
 * canvas selection after each trigger.
 */
#include "canvas/state/CommandFixture.h"

#include "canvas/state/DeleteButton.h"
#include "canvas/state/SelectAllButton.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

using SelectAllButtonTest = CommandFixture;

// A shown window whose line edit has the focus, as an open label editor has.
struct FocusedLineEdit
{
    FocusedLineEdit()
    {
        edit = new QLineEdit(QStringLiteral("label text"), &window);
        window.show();
        // A widget is reported as the focus widget only while its window is the active one.
        QApplication::setActiveWindow(&window);
        edit->setFocus();
        // Starts with no text selected, so that a later selection must come from the command.
        edit->deselect();
    }
    QWidget window;
    // Owned by the window as its child, so it is not deleted here.
    QLineEdit *edit;
};

TEST_F(SelectAllButtonTest, SelectsEveryItemThatHasAnIdentifier)
{
    QList<CanvasItem> items = canvas->items();
    // An item with an empty binding and a default proxy has no identifier, so it must be left out
    // of the selection.
    items.append(CanvasItem(TopicBinding(), frame(0, 0, 10, 10), CanvasItemProxy()));
    canvas->setItems(items);
    SelectAllButton button(*context);
    EXPECT_TRUE(button.action()->isEnabled());

    button.action()->trigger();
    // C1 is folded away, so it is no item and is not selected.
    EXPECT_EQ(sortedTexts(canvas->selection()), QStringList({"A", "A1", "A2", "B", "C", "D", "R1", "R2"}));
}

TEST_F(SelectAllButtonTest, OnAnEmptyCanvasStillAssignsTheEmptySelection)
{
    Canvas empty;
    WindowContext noWindow(nullptr, &empty);
    SelectAllButton button(noWindow);
    // The selection is empty before and after, so only the signal shows that it was assigned. The
    // spy must exist before the trigger.
    QSignalSpy announced(&empty, &Canvas::selectionChanged);
    button.trigger();
    ASSERT_EQ(announced.count(), 1);
    EXPECT_TRUE(empty.selection().isEmpty());
}

TEST_F(SelectAllButtonTest, AFocusedTextEditorTakesSelectAllAndDelete)
{
    FocusedLineEdit editor;
    // Without the focus the commands would go to the canvas, and the checks below would test the
    // wrong path.
    ASSERT_EQ(QApplication::focusWidget(), editor.edit);
    select({"B"});
    const Document before = document();
    SelectAllButton selectAll(*context);
    DeleteButton deleteButton(*context);

    selectAll.trigger();
    EXPECT_EQ(editor.edit->selectedText(), QStringLiteral("label text"));
    EXPECT_EQ(sortedTexts(canvas->selection()), QStringList{"B"});

    // Deletes the text that the select-all before it left selected, so the order of the two
    // triggers matters.
    deleteButton.trigger();
    EXPECT_EQ(editor.edit->text(), QString());
    EXPECT_TRUE(document() == before);
    EXPECT_EQ(sortedTexts(canvas->selection()), QStringList{"B"});
    EXPECT_EQ(undoStack().count(), 0);

    // A read-only field is no editor: the topics are deleted.
    editor.edit->setReadOnly(true);
    deleteButton.trigger();
    EXPECT_EQ(topic("B"), nullptr);
}

TEST_F(SelectAllButtonTest, AnEditableTextItemOfAFocusedCanvasViewTakesThemToo)
{
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    auto *label = scene.addText(QStringLiteral("label"));
    view.show();
    QApplication::setActiveWindow(&view);
    view.setFocus();
    // A text item can take the focus only once it has some interaction flag, so the flags come
    // before setFocus(). Selectable text is enough for the focus but is not editable.
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    label->setFocus();
    ASSERT_EQ(scene.focusItem(), label);
    select({"B"});
    SelectAllButton selectAll(*context);
    DeleteButton deleteButton(*context);

    // Only while the item can be edited.
    selectAll.trigger();
    EXPECT_EQ(canvas->selection().size(), 8);
    // Back to one topic, so that a second select-all reaching the canvas would show as a larger
    // selection.
    select({"B"});
    label->setTextInteractionFlags(Qt::TextEditorInteraction);
    selectAll.trigger();
    EXPECT_EQ(label->textCursor().selectedText(), QStringLiteral("label"));
    deleteButton.trigger();
    EXPECT_EQ(label->toPlainText(), QString());
    EXPECT_EQ(sortedTexts(canvas->selection()), QStringList{"B"});
    EXPECT_NE(topic("B"), nullptr);
}

} // namespace
