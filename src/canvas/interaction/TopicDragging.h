#pragma once

#include "canvas/state/CanvasItem.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QString>

#include <optional>

namespace corvantis {

class CanvasView;
class DocumentModel;
class TopicItem;
class WindowContext;

// Moving a topic with the mouse. A drag that starts on a topic which was
// already selected before the press moves it, with its shown subtree, by the
// pointer's travel in the map's own units (whatever the zoom); a press on an
// unselected topic only selects it. While the topic moves, the canvas is
// marked as dragging and only the view changes, except that when the topic
// crosses to the other side of its parent under a style that mirrors
// children, the children's horizontal positions are mirrored in the document
// at once. On release the new position is written once; the whole gesture,
// mirroring included, is one undo step.
//
// Neither the topic's parent, its place among its siblings nor the selection
// change. A release after a drag is no click, and the double click it could
// start with the next press does not open the label.
class TopicDragging : public QObject
{
    Q_OBJECT
public:
    TopicDragging(CanvasView *view, WindowContext *context);
    ~TopicDragging() override;

    bool isDragging() const { return m_isDragging; }

    // The pointer has to travel this far (in viewport pixels, across plus
    // down) before a press becomes a move.
    static constexpr int kStartDistance = 1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool press(const QPoint &position, bool doubleClick);
    bool move(const QPoint &position);
    void mirrorWhenCrossed();
    std::optional<CanvasItemLayout> currentSide() const;
    void commit();
    void followSelection(const QSet<QString> &selection);

    QPointer<CanvasView> m_view;
    QPointer<WindowContext> m_context;
    // The selection as this gesture sees it, one turn of the event loop
    // after the canvas's, so that the press that selects a topic does not
    // also move it.
    QSet<QString> m_selected;

    QPointer<TopicItem> m_topic;
    QString m_identifier;
    QPoint m_pressPosition;
    QPointF m_startPosition;
    QPointF m_dragPosition;
    bool m_isDragging = false;
    // Where the gesture's undo step is open, once a mirroring began it.
    QPointer<DocumentModel> m_macroModel;
    double m_restoreZ = 0;
    std::optional<CanvasItemLayout> m_side;
    bool m_justDragged = false;
};

} // namespace corvantis
