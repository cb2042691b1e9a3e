#pragma once

#include "canvas/state/CanvasItem.h"
#include "canvas/interaction/TopicToolbarsItem.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QString>

#include <optional>

class QGraphicsView;

namespace corvantis {

class Canvas;
class WindowContext;

// Whether a topic shows its toolbar: while it is selected or folded, and
// not while its own label is edited or any topic is dragged or resized.
bool isTopicToolbarShown(bool isSelected, bool isFolded, bool isEditingLabel, bool isDragging, bool isResizing);

// The toolbar's slot for a topic occupying `topicRect` (its highlight
// included, in scene coordinates): `width` wide and as tall as the topic,
// just outside its left edge for a topic left of its parent, else just
// outside its right edge.
QRectF topicToolbarSlot(const QRectF &topicRect, CanvasItemLayout side, double width);

// The topic toolbars of one canvas: shows a toolbar beside every topic in
// view that shows one, all drawn by one item, follows the topics as they
// move, and performs the toolbars' buttons. The side of each toolbar is
// worked out when the toolbar appears and again after every drag, not on
// every move, and only for the topics that show a toolbar.
class TopicToolbarLayer : public QObject
{
    Q_OBJECT
public:
    TopicToolbarLayer(QGraphicsView *view, WindowContext *context, QObject *parent = nullptr);
    ~TopicToolbarLayer() override;

    // The toolbar shown for the topic, if any.
    std::optional<TopicToolbar> toolbar(const QString &identifier) const;

    // Adds a child to the topic and opens its label 200 ms later; nothing
    // when the topic is not on the canvas.
    static void addChild(WindowContext &context, const QString &identifier);
    // Unfolds the topic; an absent fold flag stays absent.
    static void toggleFold(WindowContext &context, const QString &identifier);

private:
    void update();
    void perform(const QString &identifier, TopicToolbar::Button button);
    CanvasItemLayout side(const QString &identifier, const CanvasItem &item, const Canvas &canvas);

    QPointer<QGraphicsView> m_view;
    QPointer<WindowContext> m_context;
    QPointer<TopicToolbarsItem> m_toolbars;
    // The selection as the toolbars follow it, one turn of the event loop
    // after the canvas's.
    QSet<QString> m_selected;
    // The positions in the item list of the topics that may show a toolbar,
    // worked out again when the items or the selection change.
    std::optional<QList<qsizetype>> m_candidates;
    // The side of each toolbar shown.
    QHash<QString, CanvasItemLayout> m_sides;
};

} // namespace corvantis
