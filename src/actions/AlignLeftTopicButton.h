#pragma once

#include "actions/AlignTopicButton.h"

namespace corvantis {

// "Left": lines the selected topics up on the left of their common rectangle.
class AlignLeftTopicButton : public AlignTopicButton
{
    Q_OBJECT
public:
    explicit AlignLeftTopicButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
