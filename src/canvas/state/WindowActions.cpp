/*
 * Files the window's commands and menus in tables keyed by name, with a button's action also filed
 * as a plain action.
 */
#include "canvas/state/WindowActions.h"

#include "canvas/state/ActionButton.h"

#include <QAction>

namespace corvantis {

void WindowActions::add(const QString &name, QAction *action)
{
    // Skipping a taken name keeps m_names free of duplicates and in filing order.
    if (!action || m_actions.contains(name))
        return;
    m_actions.insert(name, action);
    m_names.append(name);
}

void WindowActions::addMenu(const QString &name, QMenu *menu)
{
    if (!menu || m_menus.contains(name))
        return;
    m_menus.insert(name, menu);
}

void WindowActions::addButton(const QString &name, ActionButton *button)
{
    m_buttons.insert(name, button);
    add(name, button->action());
}

} // namespace corvantis
