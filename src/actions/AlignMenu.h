#pragma once

#include <QMenu>

namespace corvantis {

class WindowActions;

// "Align Topics": the six alignment commands of a window, horizontal ones
// first, then the vertical ones; it can stand in several menus at once.
class AlignMenu : public QMenu
{
    Q_OBJECT
public:
    explicit AlignMenu(const WindowActions &actions, QWidget *parent = nullptr);

    static QString title();
};

} // namespace corvantis
