#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Deselect All": clears the selection; enabled while the settled selection
// holds a topic. Shows its title alone.
class DeselectAllButton : public ActionButton {
public:
    explicit DeselectAllButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
