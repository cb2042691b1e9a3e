/*
 * Keeps the paste command in step with the shared clipboard state and passes the paste to
 * pasteTopic.
 */
#include "actions/PasteButton.h"

#include "actions/TopicClipboard.h"
#include "actions/TopicClipboardCommands.h"
#include "themes/ThemeController.h"

#include <QCoreApplication>

namespace corvantis {

PasteButton::PasteButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QStringLiteral("doc.on.clipboard"), QString(), parent)
{
    ClipboardContents &clipboard = ClipboardContents::shared();
    // The selection is ignored on purpose: a settled selection is merely an occasion to ask the
    // clipboard again.
    followSettledSelection([&clipboard](const QSet<QString> &) { return !clipboard.holdsTopicsOrText(); });
    // Clipboard changes arrive without a selection change, so they set the state directly.
    connect(&clipboard, &ClipboardContents::holdsTopicsOrTextChanged, this,
            [this](bool holds) { setDisabled(!holds); });
}

QString PasteButton::title()
{
    //: Menu/Toolbar: Action to paste the selected text or topics.'
    return QCoreApplication::translate("PasteButton", "Paste");
}

void PasteButton::perform(WindowContext &context)
{
    pasteTopic(context, ThemeController::shared());
}

} // namespace corvantis
