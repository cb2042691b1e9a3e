#pragma once

#include "canvas/view/OffscreenTopics.h"
#include "canvas/view/TopicItemEnvironment.h"

#include <QColor>
#include <QGraphicsView>
#include <QPointer>

#include <functional>
#include <utility>
#include <optional>

class QGraphicsScene;
class QVariantAnimation;

namespace corvantis {

class BranchItem;
class CanvasContentItem;
class CanvasSize;
class FrameReporter;
class ResourceManager;
class TopicItem;
class WindowContext;

// The scrollable, zoomable canvas of one document window: the theme's
// background over white, the branches, and one topic item per shown topic,
// on a scene as large as the visible area or the map, whichever is larger.
// Scene coordinates are the canvas coordinates in which the topics report
// their frames; the zoom is applied once, to the root of the topic items.
//
// The topics are built on the first turn of the event loop after the view is
// first shown. From then on every change of the document updates only the
// items whose topics changed, and the frames reach the canvas's item list
// once per turn of the event loop, when they changed.
class CanvasView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit CanvasView(WindowContext *context, QWidget *parent = nullptr);
    ~CanvasView() override;

    // Lets go of the scene, which it still owns (its window closing): from
    // then on nothing in the scene hears of the view being hidden or its
    // window deactivated, which a shown scene passes on to every item.
    void releaseScene();

    bool isContentLoaded() const { return m_loaded; }
    double zoom() const { return m_zoom; }

    CanvasContentItem *contentItem() const { return m_content; }
    BranchItem *branchItem() const { return m_branches; }
    CanvasSize *canvasSize() const { return m_size; }

    // The first shown item of the topic with this identifier, or null.
    TopicItem *topicItem(const QString &identifier) const;
    // Every shown item of the topic with this identifier, found without a
    // walk over the topics (more than one only in a damaged document).
    QList<TopicItem *> topicItems(const QString &identifier) const { return m_environment.items(identifier); }
    template <typename Action>
    void forEachTopicItem(const QString &identifier, Action &&action) const
    {
        m_environment.forEachItem(identifier, std::forward<Action>(action));
    }
    // Every shown topic item, each parent before its children.
    void forEachTopicItem(const std::function<void(TopicItem *)> &action) const;

    // The next change of the document's zoom eases to the new zoom on the
    // spring curve instead of jumping to it (while animations are on).
    void easeNextZoomChange() { m_easeNextZoom = true; }

    // Scrolls so that the map point (an unzoomed offset from the content's
    // centre) shows at the middle of the view, and keeps it there.
    void showMapPointAtMiddle(const QPointF &point);

    // Asks for the topic frames to be reported on the next turn of the
    // event loop (after moving or resizing topic items directly).
    void scheduleFrameReport();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    void loadContents();
    void documentDidChange();
    void applyIdealSize(const QSizeF &idealSize);
    // Draws the content at the zoom, keeping the middle.
    void applyZoom(double zoom);
    void commitOpenEdits();
    // Scrolls the topic whose label is edited into view, the scene grown to
    // hold it first.
    void keepEditedTopicInView();
    // The point of the map shown at the middle of the view, as an unzoomed
    // offset from the content's centre.
    QPointF mapPointAtMiddle() const;
    // Scrolls the remembered map point back to the middle of the view.
    void keepMiddle();

    QPointer<WindowContext> m_context;
    TopicItemEnvironment m_environment;
    QGraphicsScene *m_scene = nullptr;
    CanvasContentItem *m_content = nullptr;
    BranchItem *m_branches = nullptr;
    CanvasSize *m_size = nullptr;
    OffscreenTopics m_offscreen;
    FrameReporter *m_reporter = nullptr;

    bool m_loadScheduled = false;
    bool m_loaded = false;
    // The zoom drawn now, and the document's, which an easing moves towards.
    double m_zoom = 1;
    double m_targetZoom = 1;
    bool m_easeNextZoom = false;
    QVariantAnimation *m_zoomEasing = nullptr;
    // Zooming and resizing keep this point in the middle; the user's
    // scrolling moves it.
    QPointF m_middle;
    bool m_keepingMiddle = false;
    std::optional<QColor> m_background;
    const ResourceManager *m_resources = nullptr;
};

} // namespace corvantis
