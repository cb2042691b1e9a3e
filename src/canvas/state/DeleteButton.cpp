/*
 * Gives one Delete command two targets: the focused editable text is asked first, and the selected
 * topics are deleted only when no text takes it.
 */
#include "canvas/state/DeleteButton.h"

#include "canvas/state/EditResponder.h"
#include "canvas/state/TopicDeletion.h"

#include <QCoreApplication>

namespace corvantis {

DeleteButton::DeleteButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QStringLiteral("trash"),
                   //: Menu/Toolbar: Help.
                   QCoreApplication::translate("DeleteButton", "Delete the selected topics of this mindmap."), parent)
{
    followSettledSelection([](const QSet<QString> &selection) { return selection.isEmpty(); });
}

QString DeleteButton::title()
{
    //: Menu/Toolbar: Action to delete the selected text or topics.
    return QCoreApplication::translate("DeleteButton", "Delete");
}

void DeleteButton::perform(WindowContext &context)
{
    // A focused text takes Delete even with nothing selected in it, so the topics stay untouched
    // in that case too.
    if (EditResponder::trySend(EditResponder::StandardAction::deleteSelection))
        return;
    deleteSelectedItems(context);
}

} // namespace corvantis
