/*
 * Turns a command into a toggle of one window flag.
 */
#include "actions/PresentationFlagButton.h"

namespace corvantis {

PresentationFlagButton::PresentationFlagButton(WindowContext &context, WindowContext::Flag flag, const QString &title,
                                               const QString &symbolName, const QString &helpText, QObject *parent)
    : ActionButton(context, title, symbolName, helpText, parent), m_flag(flag)
{
}

// The current value is read from the window at each trigger, so changes made elsewhere to the flag
// are respected.
void PresentationFlagButton::perform(WindowContext &context)
{
    context.setFlag(m_flag, !context.flag(m_flag));
}

} // namespace corvantis
