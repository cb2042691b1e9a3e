#include "canvas/state/ActionButton.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/LabelEditing.h"
#include "platform/widgets/Icons.h"
#include "canvas/state/WindowContext.h"

#include <QAction>

namespace corvantis {

ActionButton::ActionButton(WindowContext &context, const QString &title, const QString &symbolName,
                           const QString &helpText, QObject *parent)
    : QObject(parent), m_context(&context), m_action(new QAction(title, this))
{
    if (!symbolName.isEmpty())
        m_action->setIcon(icon(symbolName));
    if (!helpText.isEmpty()) {
        m_action->setToolTip(helpText);
        m_action->setStatusTip(helpText);
    }
    m_action->setEnabled(!m_isDisabled);
    connect(m_action, &QAction::triggered, this, &ActionButton::trigger);
}

void ActionButton::trigger()
{
    if (!m_context)
        return;
    if (endsLabelEditingFirst() && endLabelEditing(*m_context)) {
        // The canvas items carry the committed label from the next turn on;
        // the command reads the topics from them then.
        QMetaObject::invokeMethod(
            this, [this] {
                if (m_context)
                    perform(*m_context);
            },
            Qt::QueuedConnection);
        return;
    }
    perform(*m_context);
}

// Each settled value is judged on a later turn, from the value it carried;
// the latest value is judged first, as if it had just been delivered.
template <typename Value, typename Signal, typename Latest>
void ActionButton::follow(Signal settled, Latest latest, std::function<bool(const Value &)> isDisabledFor)
{
    Canvas *canvas = m_context ? m_context->canvas() : nullptr;
    if (!canvas)
        return;
    const auto judge = [this, rule = std::move(isDisabledFor)](const Value &value) {
        QMetaObject::invokeMethod(
            this, [this, rule, value] { setDisabled(rule(value)); }, Qt::QueuedConnection);
    };
    connect(canvas, settled, this, judge);
    judge((canvas->*latest)());
}

void ActionButton::followSettledSelection(std::function<bool(const QSet<QString> &)> isDisabledFor)
{
    follow<QSet<QString>>(&Canvas::debouncedSelectionChanged, &Canvas::debouncedSelection, std::move(isDisabledFor));
}

void ActionButton::followSettledSelectedItems(std::function<bool(const QList<CanvasItem> &)> isDisabledFor)
{
    follow<QList<CanvasItem>>(&Canvas::debouncedSelectedItemsChanged, &Canvas::debouncedSelectedItems,
                              std::move(isDisabledFor));
}

void ActionButton::setDisabled(bool disabled)
{
    if (m_isDisabled == disabled)
        return;
    m_isDisabled = disabled;
    m_action->setEnabled(!disabled);
}

} // namespace corvantis
