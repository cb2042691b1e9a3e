/*
 * Puts the platform's print shortcut and a menu or toolbar entry on one window flag; nothing is
 * printed here, as the work is left to whatever observes that flag.
 */
#include "exchange/PrintButton.h"

#include "canvas/state/WindowContext.h"

#include <QAction>
#include <QCoreApplication>

namespace corvantis {

PrintButton::PrintButton(WindowContext &context, QObject *parent)
    : ActionButton(context,
                   //: Menu/Toolbar: Action to print the selected mind map.
                   QCoreApplication::translate("PrintButton", "Print..."), QStringLiteral("printer"),
                   //: Menu/Toolbar: Help.
                   QCoreApplication::translate("PrintButton", "Print all or part of the mindmap."), parent)
{
    action()->setShortcut(QKeySequence::Print);
    setDisabled(false);
}

void PrintButton::perform(WindowContext &context)
{
    // Triggering the action again while the flag is set clears it, which closes the layer.
    constexpr auto flag = WindowContext::Flag::IsActivityPresented;
    context.setFlag(flag, !context.flag(flag));
}

} // namespace corvantis
