#include "actions/LinkEditorButton.h"

#include <QCoreApplication>

namespace corvantis {

LinkEditorButton::LinkEditorButton(WindowContext &context, QObject *parent)
    : PresentationFlagButton(
        context, WindowContext::Flag::IsLinkEditorPresented,
        //: Menu/Toolbar: Action to display the link editor associated to the selected topic.
        QCoreApplication::translate("LinkEditorButton", "Link..."), QStringLiteral("link"),
        //: Menu/Toolbar: Help.
        QCoreApplication::translate("LinkEditorButton", "Add a link to the selected topic of this mindmap."),
        parent)
{
    followSettledSelection([](const QSet<QString> &selection) { return selection.size() != 1; });
}

} // namespace corvantis
