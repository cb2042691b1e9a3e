#pragma once

#include "actions/AlignTopicButton.h"

namespace corvantis {

// "Right": lines the selected topics up on the right of their common rectangle.
class AlignRightTopicButton : public AlignTopicButton
{
    Q_OBJECT
public:
    explicit AlignRightTopicButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
