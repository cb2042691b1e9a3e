/*
 * Drives a note editor through simulated typing and button clicks, then checks what reaches the
 * topic's note and the model's undo stack. Each test builds a one-topic model, opens an editor on
 * its root topic and ends the editor by button, close, hide or destruction. The note is read back
 * from the model, not from the widget, so the write must be finished by then. The model is
 * declared before the editor so that it outlives a write made during teardown.
 */
#include "canvas/interaction/EditorTestSupport.h"

#include "canvas/interaction/NoteEditor.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

// Returns the note left after act has run on a shown editor. An act that only types leaves the
// editor visible, so it is closed here; Done and Delete have already closed it.
std::optional<QString> noteAfter(const std::optional<QString> &stored, const std::function<void(NoteEditor &)> &act)
{
    auto model = modelWithTopic([&](Topic &t) { t.note = stored; });
    auto *editor = new NoteEditor(rootTopic(*model));
    editor->show();
    act(*editor);
    if (editor->isVisible())
        editor->close();
    // Deleted before the note is read, so a write made on destruction counts too.
    delete editor;
    return topicOf(*model).note;
}

} // namespace

TEST(NoteEditor, WriteBackRules)
{
    // Keys go in at the cursor, so "Old" plus " new" gives "Old new" only if the cursor starts
    // after the stored text.
    auto type = [](const QString &text) { return [text](NoteEditor &e) { QTest::keyClicks(e.textEdit(), text); }; };
    auto done = [](NoteEditor &e) { e.doneButton()->click(); };

    // No note, closed with Done without typing: the empty text is stored.
    EXPECT_EQ(noteAfter(std::nullopt, done), QString());
    // Typed, then closed from outside (a click beside the popover): kept.
    EXPECT_EQ(noteAfter(std::nullopt, type("Buy milk")), QString("Buy milk"));
    // Delete empties the note and closes; anything typed is lost.
    EXPECT_EQ(noteAfter(QString("Old"), [](NoteEditor &e) {
                  QTest::keyClicks(e.textEdit(), " and more");
                  e.deleteButton()->click();
                  EXPECT_FALSE(e.isVisible());
              }),
              QString());
    // Edited text replaces the note.
    EXPECT_EQ(noteAfter(QString("Old"), type(" new")), QString("Old new"));
}

TEST(NoteEditor, UnchangedNoteWritesNothing)
{
    auto model = modelWithTopic([](Topic &t) { t.note = QStringLiteral("Keep"); });
    {
        // The inner scope destroys the editor before the count, so a late write would show as a
        // step.
        NoteEditor editor(rootTopic(*model));
        editor.show();
        editor.doneButton()->click();
    }
    EXPECT_EQ(model->undoStack()->count(), 0);
}

TEST(NoteEditor, ClosedAtOnceKeepsTheNote)
{
    // The copy is filled when the editor is made, not later: a popover
    // dismissed straight away must not wipe the note.
    auto model = modelWithTopic([](Topic &t) { t.note = QStringLiteral("Precious"); });
    {
        NoteEditor editor(rootTopic(*model));
        editor.show();
        editor.hide();
    }
    EXPECT_EQ(topicOf(*model).note, QString("Precious"));
    EXPECT_EQ(model->undoStack()->count(), 0);
}

TEST(NoteEditor, TornDownWhileShownStillWritesOnce)
{
    auto model = modelWithTopic();
    {
        // Nothing closes this editor: the end of the scope destroys it while visible. Five typed
        // characters must give one undo step, not one per key or a second from teardown.
        NoteEditor editor(rootTopic(*model));
        editor.show();
        QTest::keyClicks(editor.textEdit(), "Typed");
    }
    EXPECT_EQ(topicOf(*model).note, QString("Typed"));
    EXPECT_EQ(model->undoStack()->count(), 1);
}

TEST(NoteEditor, DeleteFollowsTheCopy)
{
    auto model = modelWithTopic();
    NoteEditor editor(rootTopic(*model));
    EXPECT_FALSE(editor.deleteButton()->isEnabled());
    QTest::keyClicks(editor.textEdit(), "x");
    EXPECT_TRUE(editor.deleteButton()->isEnabled());
    // Clearing from code sends no key events, so the button has to follow the text itself.
    editor.textEdit()->clear();
    EXPECT_FALSE(editor.deleteButton()->isEnabled());
}

TEST(NoteEditor, TakesFocusHalfASecondAfterShowing)
{
    auto model = modelWithTopic();
    NoteEditor editor(rootTopic(*model));
    editor.show();
    editor.activateWindow();
    // A widget has focus only in an active window, so without this the checks below would prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    QTest::qWait(200);
    EXPECT_FALSE(editor.textEdit()->hasFocus());
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.textEdit()->hasFocus(); }, 1000));
}

TEST(NoteEditor, GoneTopicIsNotWritten)
{
    auto model = modelWithTopic();
    NoteEditor editor(rootTopic(*model));
    editor.show();
    QTest::keyClicks(editor.textEdit(), "Orphan");
    Document emptied = model->document();
    // An empty list rather than no list, so the final check can still dereference topics.
    emptied.contents->topics = QList<Topic>();
    model->setDocument(emptied);
    editor.close();
    EXPECT_TRUE(model->document().contents->topics->isEmpty());
}

TEST(NoteEditor, TextsAndSize)
{
    auto model = modelWithTopic();
    NoteEditor editor(rootTopic(*model));
    EXPECT_EQ(editor.deleteButton()->text(), "Delete");
    EXPECT_EQ(editor.doneButton()->text(), "Done");
    EXPECT_TRUE(editor.doneButton()->isDefault());
    EXPECT_EQ(editor.height(), 160);
    EXPECT_EQ(editor.width(), 300);
}
