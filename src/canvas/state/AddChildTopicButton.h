#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Child Topic": adds a child to the selected topic; enabled while the settled
// selection holds exactly one topic.
class AddChildTopicButton : public ActionButton {
public:
    explicit AddChildTopicButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
