#include "platform/widgets/TextEntryKeyGuard.h"

#include "platform/widgets/FocusedTextEntry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace corvantis {

TextEntryKeyGuard::TextEntryKeyGuard(QWidget *window) : QObject(window), m_window(window)
{
    // The focused widget is the receiver of the shortcut check, and any
    // widget of the window may be it.
    qApp->installEventFilter(this);
}

bool TextEntryKeyGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((key->modifiers() & commandModifiers) || key->key() == Qt::Key_Escape)
        return false;
    if (!watched->isWidgetType() || !holds(static_cast<QWidget *>(watched)) || !FocusedTextEntry::current().exists())
        return false;
    // Accepted and taken here, the override hands the key to the focused
    // entry (left to the entry, the acceptance would be reset on its way up).
    event->accept();
    return true;
}

// Popovers are windows of their own, parented to a widget of the window.
bool TextEntryKeyGuard::holds(const QWidget *widget) const
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == m_window)
            return true;
    }
    return false;
}

} // namespace corvantis
