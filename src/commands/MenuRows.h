#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QMenu;

namespace corvantis {

class WindowActions;

// One row of a menu: a command of the window named after its button type,
// a sub-menu of the window by name, or a divider. A command row may give the
// command its shortcuts.
struct MenuRow
{
    enum class Kind { command, submenu, separator };
    Kind kind;
    QString name;
    QList<QKeySequence> shortcuts;
};

MenuRow command(const char *name, QList<QKeySequence> shortcuts = {});
// The platform's keys for the standard command; the `preferred` keys first,
// when given, so that the menu shows the same key on every desktop.
MenuRow command(const char *name, QKeySequence::StandardKey key, QList<QKeySequence> preferred = {});
MenuRow submenu(const char *name);
MenuRow separator();

// Adds the rows in order. A command the window lacks shows as its disabled
// stand-in, with the row's shortcuts; so does a sub-menu the window lacks.
void addRows(QMenu &menu, WindowActions &actions, const QList<MenuRow> &rows);

} // namespace corvantis
