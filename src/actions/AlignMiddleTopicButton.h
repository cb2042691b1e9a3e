#pragma once

#include "actions/AlignTopicButton.h"

namespace corvantis {

// "Middle": lines the selected topics up on the middle of their common rectangle.
class AlignMiddleTopicButton : public AlignTopicButton
{
    Q_OBJECT
public:
    explicit AlignMiddleTopicButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
