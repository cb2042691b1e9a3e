#include "actions/AlignTopTopicButton.h"

#include <QCoreApplication>

namespace corvantis {

AlignTopTopicButton::AlignTopTopicButton(WindowContext &context, QObject *parent)
    : AlignTopicButton(context, AlignmentEdge::top,
                       //: Menu/Toolbar: Action to align the selected topics to the top.'
                       QCoreApplication::translate("AlignTopTopicButton", "Top"), QStringLiteral("align.vertical.top"),
                       parent)
{
}

} // namespace corvantis
