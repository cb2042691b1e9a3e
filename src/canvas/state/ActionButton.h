#pragma once

#include "canvas/state/CanvasItem.h"
#include "canvas/state/WindowContext.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class QAction;

namespace corvantis {

// One command as the menus, the toolbar and the context menus offer it: an
// action with the command's title, icon and help text, enabled while the
// command can run, performing the command when triggered. Whoever shows the
// command places the same action wherever it appears.
//
// A button that follows the canvas starts disabled and takes its state from
// each settled value of the canvas (the latest one included, right after it
// is made), always on a later turn of the event loop, writing it only when
// it changes.
class ActionButton : public QObject {
    Q_OBJECT
public:
    QAction *action() const { return m_action; }
    bool isDisabled() const { return m_isDisabled; }

    // Performs the command, whatever the enabled state; the action performs
    // it only while enabled.
    void trigger();

protected:
    // An empty symbol name shows the title alone; an empty help text sets none.
    ActionButton(WindowContext &context, const QString &title, const QString &symbolName, const QString &helpText,
                 QObject *parent);

    WindowContext *context() const { return m_context; }

    virtual void perform(WindowContext &context) = 0;

    // Whether label editing ends before the command runs, so that what was
    // typed is committed as a step of its own before the command reads the
    // topics. Commands that leave the document alone, or that act on the
    // edited text first (Select All, the clipboard), say no.
    virtual bool endsLabelEditingFirst() const { return true; }

    // The button's state follows the settled selection or the settled list of
    // selected items of the context's canvas; the rule tells from a settled
    // value whether the command cannot run.
    void followSettledSelection(std::function<bool(const QSet<QString> &)> isDisabledFor);
    void followSettledSelectedItems(std::function<bool(const QList<CanvasItem> &)> isDisabledFor);

    // Writes the state (and the action's enabled state) only when it changes.
    void setDisabled(bool disabled);

private:
    template <typename Value, typename Signal, typename Latest>
    void follow(Signal settled, Latest latest, std::function<bool(const Value &)> isDisabledFor);

    QPointer<WindowContext> m_context;
    QAction *m_action;
    bool m_isDisabled = true;
};

} // namespace corvantis
