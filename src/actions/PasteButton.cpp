#include "actions/PasteButton.h"

#include "actions/TopicClipboard.h"
#include "actions/TopicClipboardCommands.h"
#include "themes/ThemeController.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace corvantis {

PasteButton::PasteButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QStringLiteral("doc.on.clipboard"), QString(), parent)
{
    ClipboardContents &clipboard = ClipboardContents::shared();
    followSettledSelection([&clipboard](const QSet<QString> &) { return !clipboard.holdsTopicsOrText(); });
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
    const std::optional<QString> refusal = pasteTopic(context, ThemeController::shared());
    if (!refusal)
        return;
    auto *box = new QMessageBox(QMessageBox::Warning, title(), *refusal, QMessageBox::Ok, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace corvantis
