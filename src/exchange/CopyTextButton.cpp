#include "exchange/CopyTextButton.h"

#include "canvas/state/WindowContext.h"
#include "document/DocumentModel.h"
#include "exchange/OutlineText.h"
#include "exchange/SelectedTopics.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

namespace corvantis {

CopyTextButton::CopyTextButton(WindowContext &context, QObject *parent)
    : ActionButton(context,
                   //: Menu/Toolbar: Action to copy as text the selected topics.
                   QCoreApplication::translate("CopyTextButton", "Text"), QString(), QString(), parent)
{
    followSettledSelection([](const QSet<QString> &selection) { return selection.isEmpty(); });
}

void CopyTextButton::perform(WindowContext &context)
{
    const QSet<QString> selection = selectionAfterEditing(context);
    DocumentModel *model = context.documentModel();
    if (!model)
        return;
    const QList<Topic> topics = topmostSelectedTopics(selection, model->document());
    if (topics.isEmpty())
        return;
    auto *data = new QMimeData;
    data->setText(exportTopicsAsText(topics));
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace corvantis
