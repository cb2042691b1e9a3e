/*
 * Finds the editable text under the keyboard focus and answers questions about it through
 * whichever pointer is set. The entry is a snapshot: it does not follow later changes of focus,
 * and its plain pointers do not notice when a widget is deleted. Fetch a new one for each use
 * instead of keeping it.
 */
#include "platform/widgets/FocusedTextEntry.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace corvantis {

namespace {

QGraphicsTextItem *editableTextItem(QGraphicsView *view)
{
    QGraphicsScene *scene = view->scene();
    if (!scene)
        return nullptr;
    QGraphicsItem *focusItem = scene->focusItem();
    // Through the object: a text item of a subclass may report a type of its own.
    auto *item = focusItem ? qobject_cast<QGraphicsTextItem *>(focusItem->toGraphicsObject()) : nullptr;
    // A text item can hold the scene's focus merely to let its text be selected or its links
    // followed, so the editable flag decides.
    if (!item || !(item->textInteractionFlags() & Qt::TextEditable))
        return nullptr;
    return item;
}

} // namespace

FocusedTextEntry FocusedTextEntry::current()
{
    FocusedTextEntry entry;
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return entry;
    // Read-only edits are passed over, since they hold text that the user cannot change.
    if (auto *edit = qobject_cast<QLineEdit *>(focus); edit && !edit->isReadOnly())
        entry.lineEdit = edit;
    else if (auto *edit = qobject_cast<QTextEdit *>(focus); edit && !edit->isReadOnly())
        entry.textEdit = edit;
    else if (auto *edit = qobject_cast<QPlainTextEdit *>(focus); edit && !edit->isReadOnly())
        entry.plainTextEdit = edit;
    else {
        // Focus sits in the viewport of a graphics view, or in the view itself.
        auto *view = qobject_cast<QGraphicsView *>(focus);
        if (!view && focus->parentWidget())
            view = qobject_cast<QGraphicsView *>(focus->parentWidget());
        if (view)
            entry.textItem = editableTextItem(view);
    }
    return entry;
}

bool FocusedTextEntry::hasSelectedText() const
{
    if (lineEdit)
        return lineEdit->hasSelectedText();
    if (textEdit)
        return textEdit->textCursor().hasSelection();
    if (plainTextEdit)
        return plainTextEdit->textCursor().hasSelection();
    // An entry with nothing set also ends here and answers false.
    return textItem && textItem->textCursor().hasSelection();
}

bool FocusedTextEntry::acceptsClipboard() const
{
    // Both multi-line edits judge the clipboard themselves, which respects a subclass that accepts
    // other formats. Line edits and text items offer no such query, so for them the clipboard is
    // checked for text below.
    if (textEdit)
        return textEdit->canPaste();
    if (plainTextEdit)
        return plainTextEdit->canPaste();
    if (!lineEdit && !textItem)
        return false;
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    return mime && mime->hasText();
}

} // namespace corvantis
