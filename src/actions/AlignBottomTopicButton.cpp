#include "actions/AlignBottomTopicButton.h"

#include <QCoreApplication>

namespace corvantis {

AlignBottomTopicButton::AlignBottomTopicButton(WindowContext &context, QObject *parent)
    : AlignTopicButton(context, AlignmentEdge::bottom,
                       //: Menu/Toolbar: Action to align the selected topics to the bottom.'
                       QCoreApplication::translate("AlignBottomTopicButton", "Bottom"),
                       QStringLiteral("align.vertical.bottom"), parent)
{
}

} // namespace corvantis
