#include "canvas/state/EditResponder.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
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
            if (edit->hasSelectedText())
                edit->del();
        } else {
            QTextCursor cursor = edit->textCursor();
            cursor.removeSelectedText();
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
            QGuiApplication::clipboard()->setText(cursor.selection().toPlainText());
            cursor.removeSelectedText();
        }
        break;
    case StandardAction::paste:
        cursor.insertText(QGuiApplication::clipboard()->text());
        break;
    }
    item->setTextCursor(cursor);
}

QGraphicsTextItem *editableTextItem(QGraphicsView *view)
{
    QGraphicsScene *scene = view->scene();
    if (!scene)
        return nullptr;
    QGraphicsItem *focusItem = scene->focusItem();
    // Through the object: a text item of a subclass may report a type of its own.
    auto *item = focusItem ? qobject_cast<QGraphicsTextItem *>(focusItem->toGraphicsObject()) : nullptr;
    if (!item || !(item->textInteractionFlags() & Qt::TextEditable))
        return nullptr;
    return item;
}

} // namespace

bool EditResponder::trySend(StandardAction action)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    if (auto *edit = qobject_cast<QLineEdit *>(focus); edit && !edit->isReadOnly()) {
        perform(edit, action);
        return true;
    }
    if (auto *edit = qobject_cast<QTextEdit *>(focus); edit && !edit->isReadOnly()) {
        perform(edit, action);
        return true;
    }
    if (auto *edit = qobject_cast<QPlainTextEdit *>(focus); edit && !edit->isReadOnly()) {
        perform(edit, action);
        return true;
    }
    // Focus sits in the viewport of a graphics view, or in the view itself.
    QGraphicsView *view = qobject_cast<QGraphicsView *>(focus);
    if (!view && focus->parentWidget())
        view = qobject_cast<QGraphicsView *>(focus->parentWidget());
    if (view) {
        if (QGraphicsTextItem *item = editableTextItem(view)) {
            perform(item, action);
            return true;
        }
    }
    return false;
}

} // namespace corvantis
