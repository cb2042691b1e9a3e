#pragma once

#include <QMenu>

#include <utility>

namespace corvantis {

// Makes a fresh command owned by the menu and places its action there.
template <typename Button, typename... Arguments>
Button *addContextMenuEntry(QMenu &menu, Arguments &&...arguments)
{
    auto *button = new Button(std::forward<Arguments>(arguments)..., &menu);
    menu.addAction(button->action());
    return button;
}

} // namespace corvantis
