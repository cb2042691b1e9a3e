#pragma once

#include "actions/AlignTopicButton.h"

namespace corvantis {

// "Bottom": lines the selected topics up on the bottom of their common rectangle.
class AlignBottomTopicButton : public AlignTopicButton
{
    Q_OBJECT
public:
    explicit AlignBottomTopicButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
