#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>

class QPoint;

namespace corvantis {

class CanvasView;
class TopicItem;
class WindowActions;
class WindowContext;

// Shows the context menus of a canvas view.
//
// A right-click on a topic opens the topic menu at the pointer; a topic that
// is not selected becomes the selection first, as a press would make it, and
// a selected one leaves the selection as it is, so that the menu acts on
// every selected topic. A right-click anywhere else opens the canvas menu.
// The Menu key and Shift+F10 open the topic menu at the first selected topic
// in view, or the canvas menu when nothing is selected.
//
// Each showing builds its menu anew, and the menu goes away on Escape or a
// click outside it. An open label editor keeps the keys, and a right-click
// on it, for its own text menu. The right button starts no band and no drag: the
// canvas gestures follow the left button only.
class CanvasContextMenuPresenter : public QObject
{
    Q_OBJECT
public:
    CanvasContextMenuPresenter(CanvasView *view, WindowContext *context, WindowActions *actions);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isEditingLabel() const;
    // The topic menu for a topic, the canvas menu for none.
    void openAtPointer(TopicItem *topic, const QPoint &globalPosition);
    void openFromKeyboard();
    void show(QMenu *menu, const QPoint &globalPosition);

    QPointer<CanvasView> m_view;
    QPointer<WindowContext> m_context;
    QPointer<WindowActions> m_actions;
    QPointer<QMenu> m_menu;
};

} // namespace corvantis
