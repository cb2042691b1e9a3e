#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Parent Topic": puts a new topic in the place of the selected topic, with
// the selected topic as its only child (addParentTopic). Enabled when the
// settled selection holds exactly one topic and the context has a document.
class AddParentTopicButton : public ActionButton {
public:
    explicit AddParentTopicButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
