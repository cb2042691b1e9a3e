#pragma once

#include "commands/PanelToggleButton.h"

namespace corvantis {

// Shows or hides the search panel. Disabled while the canvas shows no
// topic: it follows the canvas's item count one turn after each change,
// without the selection's settling wait.
class SearchButton : public PanelToggleButton
{
    Q_OBJECT
public:
    explicit SearchButton(WindowContext &context, QObject *parent = nullptr);

private:
    void countChanged();
};

} // namespace corvantis
