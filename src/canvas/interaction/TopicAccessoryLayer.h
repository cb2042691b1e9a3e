#pragma once

#include "canvas/state/CanvasItem.h"
#include "canvas/view/TopicAccessoryItem.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QGraphicsView;

namespace corvantis {

class Popover;
class WindowContext;

// The note and link badges of one canvas: one badge on every topic in view
// with a note or a link, hidden while the topic's label is edited. A symbol of a
// badge opens that field's editor in a popover at the symbol, whatever is
// selected; these popovers are the badge's own and leave the window's
// editor flags alone. A popover whose badge or symbol goes away is closed.
class TopicAccessoryLayer : public QObject
{
    Q_OBJECT
public:
    TopicAccessoryLayer(QGraphicsView *view, WindowContext *context, QObject *parent = nullptr);
    ~TopicAccessoryLayer() override;

    TopicAccessoryItem *badge(const QString &identifier) const;
    // The open popover of the topic's symbol, if any.
    Popover *popover(const QString &identifier, TopicAccessoryItem::Symbol symbol) const;

    // Where a badge goes on a topic's frame (scene coordinates): its right
    // edge inside the frame by the border's width, centred vertically.
    static QPointF badgePosition(const QRectF &frame, double borderWidth, double zoom);

private:
    struct Badge
    {
        QPointer<TopicAccessoryItem> item;
        QPointer<Popover> notePopover;
        QPointer<Popover> linkPopover;
    };

    void update();
    void toggle(const QString &identifier, TopicAccessoryItem::Symbol symbol);
    static void closePopovers(Badge &badge, bool note, bool link);

    QPointer<QGraphicsView> m_view;
    QPointer<WindowContext> m_context;
    QHash<QString, Badge> m_badges;
    // The positions in the item list of the topics with a note or a link,
    // worked out again when the items change.
    std::optional<QList<qsizetype>> m_candidates;
};

} // namespace corvantis
