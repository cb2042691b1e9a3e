/*
 * Flips one window flag when triggered and renames its action when that flag changes, whoever
 * changed it.
 */
#include "commands/PanelToggleButton.h"

#include <QAction>

namespace corvantis {

// The base class is initialised first, so the title rule is called for the starting text before it
// is moved into m_title.
PanelToggleButton::PanelToggleButton(WindowContext &context, WindowContext::Flag flag, TitleRule title,
                                     const QString &symbolName, const QString &helpText, QObject *parent)
    : ActionButton(context, title(context.flag(flag)), symbolName, helpText, parent), m_flag(flag),
      m_title(std::move(title))
{
    setDisabled(!context.documentModel());
    connect(&context, &WindowContext::flagChanged, this, &PanelToggleButton::flagChanged);
}

void PanelToggleButton::flagChanged(WindowContext::Flag flag, bool presented)
{
    // The signal carries changes of other flags too.
    if (flag == m_flag)
        action()->setText(m_title(presented));
}

void PanelToggleButton::perform(WindowContext &context)
{
    context.setFlag(m_flag, !context.flag(m_flag));
}

} // namespace corvantis
