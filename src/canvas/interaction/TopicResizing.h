#pragma once

#include "canvas/interaction/ResizeHandleItem.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

namespace corvantis {

class CanvasView;
class TopicItem;
class WindowContext;

// The width a handle leaves after the pointer travelled `travel` across
// from where it was pressed, from a width of `start`. The topic is centred,
// so both edges move: the held edge stays under the pointer. Never below
// the smallest topic width; no upper bound.
double resizedWidth(double start, double travel, ResizeHandleItem::Edge edge);

// The two resize handles on the left and right edges of each selected
// topic, and the resize they drive. While a handle is held the other one is
// hidden, the canvas is marked as resizing and only the view shows the new
// width; on release the width is stored once, in the topic's style, as its
// layout width. The handles are not shown while the topic moves or its
// label is edited, and only on the topics in view (a selection of every
// topic of a large map makes a few).
class TopicResizing : public QObject
{
    Q_OBJECT
public:
    TopicResizing(CanvasView *view, WindowContext *context);

    // The handles shown on this topic, or null.
    ResizeHandleItem *handle(const QString &identifier, ResizeHandleItem::Edge edge) const;

private:
    struct Handles
    {
        QPointer<TopicItem> topic;
        QPointer<ResizeHandleItem> leading;
        QPointer<ResizeHandleItem> trailing;
    };

    void followSelection(const QSet<QString> &selection);
    void refresh();
    bool wantsHandles(TopicItem *topic) const;
    Handles makeHandles(TopicItem *topic);
    static void place(const Handles &handles);
    void begin(TopicItem *topic, ResizeHandleItem *handle, const QPointF &screenPosition);
    void follow(const QPointF &screenPosition);
    void commit();

    QPointer<CanvasView> m_view;
    QPointer<WindowContext> m_context;
    // The selection as the handles follow it, one turn of the event loop
    // after the canvas's.
    QSet<QString> m_selected;
    // By topic item; every entry's item is alive once refresh has run.
    QHash<TopicItem *, Handles> m_handles;

    QPointer<TopicItem> m_topic;
    QPointer<ResizeHandleItem> m_held;
    double m_startWidth = 0;
    double m_pressX = 0;
    double m_width = 0;
    bool m_changed = false;
};

} // namespace corvantis
