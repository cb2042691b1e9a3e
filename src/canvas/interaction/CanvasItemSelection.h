#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

namespace corvantis {

class CanvasView;
class WindowContext;

// Press selection and the selection tint of the topics on a canvas view.
//
// A press on a topic that is not selected makes it the only selected topic
// and ends any label editing; a press on a selected topic changes nothing,
// so a selection of several topics and an open editor survive it. The press
// acts as the button goes down. With Shift or Ctrl held, a press puts the
// topic into the selection or takes it out, as desktop lists do. A double click
// on an unselected topic therefore selects it before it asks for its label.
//
// The tint follows the canvas selection one turn of the event loop late,
// topics selected by any means alike.
class CanvasItemSelection : public QObject
{
    Q_OBJECT
public:
    CanvasItemSelection(CanvasView *view, WindowContext *context);

    // The selection as the topics show it now.
    const QSet<QString> &shownSelection() const { return m_shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void press(const QString &identifier);
    // Shift or Ctrl held: the topic goes into the selection or out of it.
    void toggle(const QString &identifier);
    void followSelection(const QSet<QString> &selection);
    void applyTint();
    void tint(const QString &identifier, bool tinted);

    QPointer<CanvasView> m_view;
    QPointer<WindowContext> m_context;
    QSet<QString> m_shown;
};

} // namespace corvantis
