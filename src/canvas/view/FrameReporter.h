#pragma once

#include "canvas/state/CanvasItem.h"
#include "canvas/view/TopicItemChanges.h"
#include "canvas/view/TopicItemList.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>

namespace corvantis {

class Canvas;
class CanvasContentItem;
class TopicItemEnvironment;

// Hands the items the topic views report to the canvas: at most once per
// turn of the event loop however many changes came in, and only when the
// list differs from the canvas's (in its items, or in the places their
// bindings reach, so the canvas never holds a stale binding).
//
// After an edit only the changed topics report again: their items replace
// the ones they had in the canvas's list, found from how many items each
// topic's subtree reported. Every topic reports again when everything may
// have changed (a new zoom, new roots), when many topics changed, when the
// canvas holds a list the report did not make, and while identifiers repeat
// (the reports of sibling views are then joined, which may drop some).
class FrameReporter : public QObject
{
    Q_OBJECT
public:
    FrameReporter(Canvas *canvas, const CanvasContentItem *content, TopicItemEnvironment &environment,
                  QObject *parent = nullptr);

    // Asks for a report on the next turn of the event loop.
    void schedule();
    // Reports now.
    void report();

private:
    void reportEverything();
    // Mends the canvas's list where the changed items report; false (having
    // changed nothing) when the list and the items do not agree.
    bool reportChanges(const TopicItemChanges::Items &changed);
    bool differsFromCanvas(const CanvasItemCollection &collection) const;

    QPointer<Canvas> m_canvas;
    const CanvasContentItem *m_content;
    TopicItemEnvironment &m_environment;
    bool m_scheduled = false;
    // The revision of the canvas's list when it held what was last reported,
    // and where each of its items came from.
    std::optional<quint64> m_revision;
    QList<const TopicItem *> m_reportedSources;
    // Whether the topics' reported counts add up to the canvas's list.
    bool m_countsHold = false;
};

// Same items (by value and frame) reaching the same places.
bool sameReport(const QList<CanvasItem> &a, const QList<CanvasItem> &b);

} // namespace corvantis
