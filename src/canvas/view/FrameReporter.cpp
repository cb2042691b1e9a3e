#include "canvas/view/FrameReporter.h"

#include "canvas/state/Canvas.h"

#include <QMetaObject>

namespace corvantis {

namespace {

bool sameItem(const CanvasItem &a, const CanvasItem &b) { return a == b && a.topic == b.topic; }

} // namespace

FrameReporter::FrameReporter(Canvas *canvas, std::function<CanvasItemCollection()> collect, QObject *parent)
    : QObject(parent), m_canvas(canvas), m_collect(std::move(collect))
{
}

void FrameReporter::schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &FrameReporter::report, Qt::QueuedConnection);
}

void FrameReporter::report()
{
    m_scheduled = false;
    if (!m_canvas)
        return;
    const CanvasItemCollection collection = m_collect();
    if (!differsFromCanvas(collection))
        return;
    m_reported = collection.items;
    m_reportedSources = collection.sources;
    m_canvas->setItems(collection.items);
}

bool FrameReporter::differsFromCanvas(const CanvasItemCollection &collection) const
{
    const QList<CanvasItem> &current = m_canvas->items();
    // While the canvas still holds the last report and the same views report
    // in the same order, only the items made anew can differ.
    if (current.constData() == m_reported.constData() && current.size() == m_reported.size()
        && collection.sources == m_reportedSources) {
        for (qsizetype index : collection.remade) {
            if (!sameItem(collection.items.at(index), current.at(index)))
                return true;
        }
        return false;
    }
    return !sameReport(collection.items, current);
}

bool sameReport(const QList<CanvasItem> &a, const QList<CanvasItem> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!sameItem(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

} // namespace corvantis
