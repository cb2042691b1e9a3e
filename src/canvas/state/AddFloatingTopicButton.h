#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Floating Topic": adds a root topic below the content; enabled when the
// context has a document.
class AddFloatingTopicButton : public ActionButton {
public:
    explicit AddFloatingTopicButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

    // Judges the enabled state from the context as it is now. Made once,
    // the button judges it when it is made; whoever shows it again calls
    // this first.
    void refresh();

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
