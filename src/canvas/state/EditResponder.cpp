/*
 * Routes an editing command to the text that has the focus and tells the caller whether it was
 * taken there. trySend looks up the focused entry, turns down what that entry cannot do, and picks
 * the perform overload for its kind. A false result leaves the command to the caller, which can
 * then apply it to topics.
 */
#include "canvas/state/EditResponder.h"

#include "platform/widgets/FocusedTextEntry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <type_traits>

namespace corvantis {

namespace {

using StandardAction = EditResponder::StandardAction;

// The three editor widgets share these members without a common base.
template <typename Editor> void perform(Editor *edit, StandardAction action)
{
    switch (action) {
    case StandardAction::selectAll:
        edit->selectAll();
        break;
    case StandardAction::deleteSelection:
        // The selected text only; with none selected nothing changes.
        if constexpr (std::is_same_v<Editor, QLineEdit>) {
            // Without a selection, del() would delete the character to the right of the cursor.
            if (edit->hasSelectedText())
                edit->del();
        } else {
            QTextCursor cursor = edit->textCursor();
            cursor.removeSelectedText();
            // textCursor() returns a copy, so the editor's own cursor moves only when this one is
            // set back.
            edit->setTextCursor(cursor);
        }
        break;
    case StandardAction::copy:
        edit->copy();
        break;
    case StandardAction::cut:
        edit->cut();
        break;
    case StandardAction::paste:
        edit->paste();
        break;
    }
}

void perform(QGraphicsTextItem *item, StandardAction action)
{
    // The text item has no editing slots of its own like the widgets' copy() or cut(), so each
    // action works on a copy of its cursor, which is put back after the switch.
    QTextCursor cursor = item->textCursor();
    switch (action) {
    case StandardAction::selectAll:
        cursor.select(QTextCursor::Document);
        break;
    case StandardAction::deleteSelection:
        cursor.removeSelectedText();
        break;
    case StandardAction::copy:
        if (cursor.hasSelection())
            QGuiApplication::clipboard()->setText(cursor.selection().toPlainText());
        break;
    case StandardAction::cut:
        if (cursor.hasSelection()) {
            // The text must reach the clipboard before it is removed, since removal empties the
            // selection it is read from.
            QGuiApplication::clipboard()->setText(cursor.selection().toPlainText());
            cursor.removeSelectedText();
        }
        break;
    case StandardAction::paste:
        // Inserting replaces selected text, and only the clipboard's plain text is taken.
        cursor.insertText(QGuiApplication::clipboard()->text());
        break;
    }
    item->setTextCursor(cursor);
}

} // namespace

// As a desktop field does: Copy and Cut need selected text and Paste needs
// text to take; otherwise the command goes on to the topics.
bool EditResponder::trySend(StandardAction action)
{
    const FocusedTextEntry entry = FocusedTextEntry::current();
    if (!entry.exists())
        return false;
    // Select All and Delete have no such test, so an existing entry always takes them.
    if ((action == StandardAction::copy || action == StandardAction::cut) && !entry.hasSelectedText())
        return false;
    if (action == StandardAction::paste && !entry.acceptsClipboard())
        return false;
    if (entry.lineEdit)
        perform(entry.lineEdit, action);
    else if (entry.textEdit)
        perform(entry.textEdit, action);
    else if (entry.plainTextEdit)
        perform(entry.plainTextEdit, action);
    else
        perform(entry.textItem, action);
    return true;
}

} // namespace corvantis
