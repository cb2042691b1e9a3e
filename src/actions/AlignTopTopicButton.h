#pragma once

#include "actions/AlignTopicButton.h"

namespace corvantis {

// "Top": lines the selected topics up on the top of their common rectangle.
class AlignTopTopicButton : public AlignTopicButton
{
    Q_OBJECT
public:
    explicit AlignTopTopicButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
