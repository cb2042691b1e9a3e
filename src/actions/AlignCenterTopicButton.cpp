#include "actions/AlignCenterTopicButton.h"

#include <QCoreApplication>

namespace corvantis {

AlignCenterTopicButton::AlignCenterTopicButton(WindowContext &context, QObject *parent)
    : AlignTopicButton(context, AlignmentEdge::center,
                       //: Menu/Toolbar: Action to align the selected topics to the center.'
                       QCoreApplication::translate("AlignCenterTopicButton", "Center"),
                       QStringLiteral("align.horizontal.center"), parent)
{
}

} // namespace corvantis
