#pragma once

#include "commands/PanelToggleButton.h"

namespace corvantis {

// Shows or hides the outline: "Show Outline" / "Hide Outline". The View
// menu places it, after the inspector sub-menu.
class OutlineButton : public PanelToggleButton
{
    Q_OBJECT
public:
    explicit OutlineButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
