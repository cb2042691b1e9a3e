/*
 * Turns a selection into plain text held as MIME data. The selection is first cut down to its
 * topmost topics, whose trees are then written out as one text.
 */
#include "exchange/CopyTextButton.h"

#include "canvas/state/WindowContext.h"
#include "document/DocumentModel.h"
#include "exchange/OutlineText.h"
#include "exchange/SelectedTopics.h"

#include <QCoreApplication>
#include <QMimeData>

namespace corvantis {

CopyTextButton::CopyTextButton(WindowContext &context, QObject *parent)
    : CopyAsButton(context,
                   //: Menu/Toolbar: Action to copy as text the selected topics.
                   QCoreApplication::translate("CopyTextButton", "Text"), parent)
{
}

QMimeData *CopyTextButton::dataFor(WindowContext &context, const QSet<QString> &selection)
{
    const QList<Topic> topics = topmostSelectedTopics(selection, context.documentModel()->document());
    // Null stands for nothing to copy, so an empty selection does not produce an empty text.
    if (topics.isEmpty())
        return nullptr;
    auto *data = new QMimeData;
    data->setText(exportTopicsAsText(topics));
    return data;
}

} // namespace corvantis
