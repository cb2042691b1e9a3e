#include "actions/AlignLeftTopicButton.h"

#include <QCoreApplication>

namespace corvantis {

AlignLeftTopicButton::AlignLeftTopicButton(WindowContext &context, QObject *parent)
    : AlignTopicButton(context, AlignmentEdge::left,
                       //: Menu/Toolbar: Action to align the selected topics to the left.'
                       QCoreApplication::translate("AlignLeftTopicButton", "Left"),
                       QStringLiteral("align.horizontal.left"), parent)
{
}

} // namespace corvantis
