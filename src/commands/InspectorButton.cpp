#include "commands/InspectorButton.h"

#include <QCoreApplication>

namespace corvantis {

InspectorButton::InspectorButton(WindowContext &context, QObject *parent)
    : PanelToggleButton(
        context, WindowContext::Flag::IsInspectorPresented,
        [](bool presented) {
            return presented
                //: Menu/Toolbar: Action to hide the inspector.
                ? QCoreApplication::translate("InspectorButton", "Hide Inspector")
                //: Menu/Toolbar: Action to show the inspector.
                : QCoreApplication::translate("InspectorButton", "Show Inspector");
        },
        QStringLiteral("paintbrush"),
        //: Menu/Toolbar: Help.
        QCoreApplication::translate("InspectorButton", "Show or hide inspector."), parent)
{
}

} // namespace corvantis
