#include "commands/OutlineButton.h"

#include <QCoreApplication>

namespace corvantis {

OutlineButton::OutlineButton(WindowContext &context, QObject *parent)
    : PanelToggleButton(
        context, WindowContext::Flag::IsOutlinePresented,
        [](bool presented) {
            return presented
                //: Menu/Toolbar: Action to hide the outline.
                ? QCoreApplication::translate("OutlineButton", "Hide Outline")
                //: Menu/Toolbar: Action to show the outline.
                : QCoreApplication::translate("OutlineButton", "Show Outline");
        },
        QStringLiteral("list.bullet.rectangle"),
        //: Menu/Toolbar: Help.
        QCoreApplication::translate("OutlineButton", "Show or hide outline."), parent)
{
}

} // namespace corvantis
