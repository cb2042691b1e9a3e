#include "actions/AlignRightTopicButton.h"

#include <QCoreApplication>

namespace corvantis {

AlignRightTopicButton::AlignRightTopicButton(WindowContext &context, QObject *parent)
    : AlignTopicButton(context, AlignmentEdge::right,
                       //: Menu/Toolbar: Action to align the selected topics to the right.'
                       QCoreApplication::translate("AlignRightTopicButton", "Right"),
                       QStringLiteral("align.horizontal.right"), parent)
{
}

} // namespace corvantis
