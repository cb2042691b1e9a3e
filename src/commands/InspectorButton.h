#pragma once

#include "commands/PanelToggleButton.h"

namespace corvantis {

// Shows or hides the inspector panel: "Show Inspector" while it is hidden,
// "Hide Inspector" while it shows.
class InspectorButton : public PanelToggleButton
{
    Q_OBJECT
public:
    explicit InspectorButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
