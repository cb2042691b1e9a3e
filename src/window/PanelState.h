#pragma once

#include <QtGlobal>

namespace corvantis {

class Preferences;
class WindowContext;

// The panel state a document window keeps between launches: which panels
// are open and which inspector tab is selected. A new window starts from the
// values stored in the preferences, and every change in any window is
// written back, so the next window opens as the last changed one was left.
struct PanelState
{
    bool isSearchPresented = false;
    bool isOutlinePresented = false;
    bool isInspectorPresented = false;
    int inspectorSelectedTabIndex = 0;

    bool operator==(const PanelState &) const = default;
};

// The stored values. A value of another kind counts as not stored: a flag
// takes a Boolean or the number 0 or 1, the tab index a whole number (a
// Boolean counts as 0 or 1); anything else gives false, respectively 0.
PanelState readPanelState(const Preferences &preferences);

void applyPanelState(WindowContext &context, const PanelState &state);

// From now on, writes every change of the four values in the context into
// the preferences, for as long as both exist.
void mirrorPanelState(WindowContext &context, Preferences &preferences);

} // namespace corvantis
