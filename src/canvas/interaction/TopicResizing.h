#pragma once

#include "canvas/interaction/ResizeHandlesItem.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <optional>

namespace corvantis {

class CanvasView;
class TopicItem;
class WindowContext;

// The width a handle leaves after the pointer travelled `travel` across
// from where it was pressed, from a width of `start`. The topic is centred,
// so both edges move: the held edge stays under the pointer. Never below
// the smallest topic width; no upper bound.
double resizedWidth(double start, double travel, ResizeHandle::Edge edge);

// The two resize handles on the left and right edges of each selected
// topic, and the resize they drive. While a handle is held the other one is
// hidden, the canvas is marked as resizing and only the view shows the new
// width; on release the width is stored once, in the topic's style, as its
// layout width. The handles are not shown while the topic moves or its
// label is edited, and only on the topics in view, all drawn by one item
// (a selection of every topic of a large map draws a few and makes none).
class TopicResizing : public QObject
{
    Q_OBJECT
public:
    TopicResizing(CanvasView *view, WindowContext *context);
    ~TopicResizing() override;

    // The handle shown on this topic's edge, if any.
    std::optional<ResizeHandle> handle(const QString &identifier, ResizeHandle::Edge edge) const;

private:
    void followSelection(const QSet<QString> &selection);
    void refresh();
    bool wantsHandles(const TopicItem &topic) const;
    // The selection band's margin on the screen.
    double band() const;
    void appendHandles(QList<ResizeHandle> &handles, TopicItem *topic) const;
    void begin(TopicItem *topic, ResizeHandle::Edge edge, const QPointF &screenPosition);
    void follow(const QPointF &screenPosition);
    void commit();

    QPointer<CanvasView> m_view;
    QPointer<WindowContext> m_context;
    QPointer<ResizeHandlesItem> m_handles;
    // The selection as the handles follow it, one turn of the event loop
    // after the canvas's.
    QSet<QString> m_selected;

    // The topic being resized and the edge held.
    QPointer<TopicItem> m_topic;
    std::optional<ResizeHandle::Edge> m_held;
    double m_startWidth = 0;
    double m_pressX = 0;
    double m_width = 0;
    bool m_changed = false;
};

} // namespace corvantis
