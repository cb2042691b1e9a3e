#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Parent Topic": shown like the other topic commands, enabled when the
// context has a document; choosing it changes nothing.
class AddParentTopicButton : public ActionButton {
public:
    explicit AddParentTopicButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

    // Judges the enabled state from the context as it is now. Made once,
    // the button judges it when it is made; whoever shows it again calls
    // this first.
    void refresh();

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
