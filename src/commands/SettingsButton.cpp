/*
 * Flips the window's settings flag when triggered, while setCanPresent() decides from outside
 * whether the command is enabled.
 */
#include "commands/SettingsButton.h"

#include <QCoreApplication>

namespace corvantis {

SettingsButton::SettingsButton(WindowContext &context, QObject *parent)
    //: Menu/Toolbar: Menu title.
    : ActionButton(context, QCoreApplication::translate("SettingsButton", "Settings"), QStringLiteral("gear"), QString(),
                   parent)
{
}

void SettingsButton::perform(WindowContext &context)
{
    using Flag = WindowContext::Flag;
    // Inverting the current flag lets the same command open and close the sheet.
    context.setFlag(Flag::IsSettingsPresented, !context.flag(Flag::IsSettingsPresented));
}

} // namespace corvantis
