#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Relationship": shown like the other topic commands, enabled when two or
// more topics are selected; choosing it changes nothing.
class AddRelationshipButton : public ActionButton {
public:
    explicit AddRelationshipButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

    // Judges the enabled state from the context as it is now. Made once,
    // the button judges it when it is made; whoever shows it again calls
    // this first.
    void refresh();

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
