#pragma once

#include "canvas/state/CanvasItem.h"
#include "canvas/view/TopicItemList.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

namespace corvantis {

class Canvas;

// Hands the items the topic views report to the canvas: at most once per
// turn of the event loop however many changes came in, and only when the
// list differs from the canvas's (in its items, or in the places their
// bindings reach, so the canvas never holds a stale binding).
class FrameReporter : public QObject
{
    Q_OBJECT
public:
    FrameReporter(Canvas *canvas, std::function<CanvasItemCollection()> collect, QObject *parent = nullptr);

    // Asks for a report on the next turn of the event loop.
    void schedule();
    // Reports now.
    void report();

private:
    bool differsFromCanvas(const CanvasItemCollection &collection) const;

    QPointer<Canvas> m_canvas;
    std::function<CanvasItemCollection()> m_collect;
    bool m_scheduled = false;
    // What was last handed over, to tell cheaply what can have changed since.
    QList<CanvasItem> m_reported;
    QList<const TopicItem *> m_reportedSources;
};

// Same items (by value and frame) reaching the same places.
bool sameReport(const QList<CanvasItem> &a, const QList<CanvasItem> &b);

} // namespace corvantis
