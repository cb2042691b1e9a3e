#pragma once

class QAction;
class QWidget;

namespace corvantis {

class FloatingPanel;
class WindowContext;

// Ctrl+F: shows the search panel, whose field takes the focus; while the
// panel shows, puts the focus back in its field (the search button itself
// toggles the panel). Does nothing while the search button is disabled.
void addSearchShortcut(QWidget &window, WindowContext &context, FloatingPanel &panel, QAction *searchButton);

} // namespace corvantis
