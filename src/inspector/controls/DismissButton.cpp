/*
 * A button that runs one stored action, or closes its window when it has none. The constructors
 * all lead to the one taking a function, and both a click and Escape lead to performDismiss(). The
 * Escape shortcut belongs to the button's parent, so it has to be made again when the button moves
 * to another parent.
 */
#include "inspector/controls/DismissButton.h"

#include "platform/widgets/Icons.h"
#include "platform/widgets/ScaledMetric.h"

#include <QEvent>
#include <QShortcut>

namespace corvantis {

DismissButton::DismissButton(QWidget *parent) : DismissButton(std::function<void()>(), parent) {}

DismissButton::DismissButton(WindowContext &context, WindowContext::Flag flag, QWidget *parent)
    : DismissButton(
          [context = QPointer<WindowContext>(&context), flag] {
              // The QPointer turns null once the context is destroyed, and a press then does
              // nothing.
              if (context)
                  context->setFlag(flag, !context->flag(flag));
          },
          parent)
{
}

DismissButton::DismissButton(std::function<void()> dismiss, QWidget *parent)
    : QToolButton(parent), m_dismiss(std::move(dismiss))
{
    setIcon(corvantis::icon(QStringLiteral("xmark.circle.fill")));
    const int side = int(scaledSize(22));
    setIconSize(QSize(side, side));
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QToolButton::clicked, this, &DismissButton::performDismiss);
    attachShortcut();
}

// A parent being destroyed may delete the shortcut before the button; the QPointer is null by
// then, and the delete has no effect.
DismissButton::~DismissButton()
{
    // The shortcut lives in the parent; it must not outlive the button.
    delete m_shortcut;
}

void DismissButton::performDismiss()
{
    if (m_dismiss) {
        m_dismiss();
        return;
    }
    // window() returns the button itself when it has no parent, and then there is nothing to
    // close.
    if (QWidget *enclosing = window(); enclosing && enclosing != this)
        enclosing->close();
}

bool DismissButton::event(QEvent *event)
{
    // This event arrives after the change, so parentWidget() already gives the new parent.
    if (event->type() == QEvent::ParentChange)
        attachShortcut();
    return QToolButton::event(event);
}

void DismissButton::attachShortcut()
{
    QWidget *scope = parentWidget() ? parentWidget() : this;
    if (m_shortcut && m_shortcut->parent() == scope)
        return;
    delete m_shortcut;
    m_shortcut = new QShortcut(QKeySequence::Cancel, scope, this, &DismissButton::performDismiss,
                               Qt::WidgetWithChildrenShortcut);
}

} // namespace corvantis
