/*
 * Runs the common steps of a copy action: end label editing, check for a selection and a document,
 * then let dataFor build what goes on the clipboard.
 */
#include "exchange/CopyAsButton.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/LabelEditing.h"
#include "canvas/state/WindowContext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace corvantis {

CopyAsButton::CopyAsButton(WindowContext &context, const QString &title, QObject *parent)
    : ActionButton(context, title, QString(), QString(), parent)
{
    followSettledSelection([](const QSet<QString> &selection) { return selection.isEmpty(); });
}

void CopyAsButton::perform(WindowContext &context)
{
    // Comes before the selection is read and dataFor runs, so that both see the state after the
    // edit.
    endLabelEditing(context);
    Canvas *canvas = context.canvas();
    if (!canvas || canvas->selection().isEmpty() || !context.documentModel())
        return;
    // The clipboard takes ownership of the data.
    if (QMimeData *data = dataFor(context, canvas->selection()))
        QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace corvantis
