#include "actions/AlignMiddleTopicButton.h"

#include <QCoreApplication>

namespace corvantis {

AlignMiddleTopicButton::AlignMiddleTopicButton(WindowContext &context, QObject *parent)
    : AlignTopicButton(context, AlignmentEdge::middle,
                       //: Menu/Toolbar: Action to align the selected topics to the middle.'
                       QCoreApplication::translate("AlignMiddleTopicButton", "Middle"),
                       QStringLiteral("align.vertical.center"), parent)
{
}

} // namespace corvantis
