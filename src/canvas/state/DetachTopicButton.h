#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Detach Topic": makes the selected child topics root topics where they are
// drawn; enabled while topics are selected and none of them is a root topic.
class DetachTopicButton : public ActionButton {
public:
    explicit DetachTopicButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
