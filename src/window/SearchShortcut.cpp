/*
 * Adds a Ctrl+F action to a window that opens the search panel through the context's flag or, when
 * the flag is already set, moves the focus to the panel's field.
 */
#include "window/SearchShortcut.h"

#include "canvas/state/WindowContext.h"
#include "panels/SearchView.h"
#include "platform/widgets/FloatingPanel.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace corvantis {

void addSearchShortcut(QWidget &window, WindowContext &context, FloatingPanel &panel, QAction *searchButton)
{
    auto *find = new QAction(searchButton->text(), &window);
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    QObject::connect(find, &QAction::triggered, &window,
                     [context = QPointer(&context), panel = QPointer(&panel), button = QPointer(searchButton)] {
                         // The guarded pointers make the shortcut do nothing once one of these
                         // objects is gone. The button's state is read at each press, so this
                         // action needs no enabling of its own.
                         if (!context || !panel || !button || !button->isEnabled())
                             return;
                         if (!context->flag(WindowContext::Flag::IsSearchPresented)) {
                             context->setFlag(WindowContext::Flag::IsSearchPresented, true);
                             return;
                         }
                         if (auto *view = qobject_cast<SearchView *>(panel->content()))
                             view->field()->setFocus(Qt::ShortcutFocusReason);
                     });
    window.addAction(find);
}

} // namespace corvantis
