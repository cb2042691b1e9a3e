#pragma once

#include "actions/AlignTopicButton.h"

namespace corvantis {

// "Center": lines the selected topics up on the center of their common rectangle.
class AlignCenterTopicButton : public AlignTopicButton
{
    Q_OBJECT
public:
    explicit AlignCenterTopicButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
