#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Sibling Topic": adds a sibling below the selected topic's siblings; enabled
// while exactly one child topic is selected (a root topic has no siblings).
class AddSiblingTopicButton : public ActionButton {
public:
    explicit AddSiblingTopicButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
