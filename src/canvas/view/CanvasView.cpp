#include "canvas/view/CanvasView.h"

#include "canvas/view/BranchItem.h"
#include "canvas/state/Canvas.h"
#include "canvas/view/CanvasContentItem.h"
#include "canvas/view/CanvasNumbers.h"
#include "canvas/view/CanvasSize.h"
#include "canvas/view/CanvasViewGeometry.h"
#include "canvas/view/FrameReporter.h"
#include "canvas/view/TopicItem.h"
#include "document/DocumentModel.h"
#include "canvas/state/WindowContext.h"
#include "platform/widgets/Animations.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>

#include <functional>
#include <utility>

namespace corvantis {

namespace {

constexpr int kZoomEasingMilliseconds = 275;
constexpr double kZoomEasingOvershoot = 0.4;

QList<Topic> rootTopics(const Document &document)
{
    if (!document.contents || !document.contents->topics)
        return {};
    return *document.contents->topics;
}

TopicItem *findItem(const QList<TopicItem *> &items, const QString &identifier)
{
    for (TopicItem *item : items) {
        if (item->topic().identifier == identifier)
            return item;
        if (TopicItem *found = findItem(item->childTopicItems(), identifier))
            return found;
    }
    return nullptr;
}

void forEachItem(const QList<TopicItem *> &items, const std::function<void(TopicItem *)> &action)
{
    for (TopicItem *item : items) {
        action(item);
        forEachItem(item->childTopicItems(), action);
    }
}

// Takes the window activation events of a scene that no window shows any
// more: Qt still sends a deactivation when a view lets go of its scene, and
// the scene would pass it on to every item.
class ActivationSink : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
    }
};

} // namespace

CanvasView::CanvasView(WindowContext *context, QWidget *parent)
    : QGraphicsView(parent), m_context(context), m_environment(context, this)
{
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);

    m_scene = new QGraphicsScene(this);
    // No spatial index: on a large map, building and keeping one costs more
    // time and memory at open than walking the item tree costs each paint
    // and hit test.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(m_scene);
    m_branches = new BranchItem;
    m_scene->addItem(m_branches);
    m_content = new CanvasContentItem(m_environment);
    m_scene->addItem(m_content);

    Canvas *canvas = context ? context->canvas() : nullptr;
    m_size = new CanvasSize(canvas, this);
    m_reporter = new FrameReporter(canvas, m_content, m_environment, this);
    m_environment.setFrameChangeHandler([this] { m_reporter->schedule(); });
    m_environment.setEditorOpenedHandler([this] {
        setFocus(Qt::OtherFocusReason);
        keepEditedTopicInView();
    });

    connect(m_size, &CanvasSize::idealSizeChanged, this, &CanvasView::applyIdealSize);
    // The spring of the zoom controls: settles in about half its 0.55 s
    // response at double speed, barely overshooting.
    m_zoomEasing = new QVariantAnimation(this);
    m_zoomEasing->setDuration(kZoomEasingMilliseconds);
    m_zoomEasing->setEasingCurve([] {
        QEasingCurve curve(QEasingCurve::OutBack);
        curve.setOvershoot(kZoomEasingOvershoot);
        return curve;
    }());
    connect(m_zoomEasing, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &zoom) { applyZoom(zoom.toDouble()); });
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (!m_keepingMiddle)
                m_middle = mapPointAtMiddle();
        });
    }
    if (canvas) {
        // The branches follow every new list, not the one current now.
        connect(canvas, &Canvas::itemsChanged, this, [this, canvas](const QList<CanvasItem> &items) {
            if (const QList<CanvasItemRun> *runs = canvas->changedRuns())
                m_branches->replaceItems(*runs);
            else
                m_branches->setItems(items);
            // The edited topic grows with its text.
            keepEditedTopicInView();
        });
        connect(canvas, &Canvas::selectionChanged, this, [this] { m_environment.updateEditing(); });
    }
    if (context) {
        connect(context, &WindowContext::flagChanged, this, [this](WindowContext::Flag flag) {
            if (flag == WindowContext::Flag::EditTopicLabel)
                m_environment.updateEditing();
        });
        if (DocumentModel *model = context->documentModel()) {
            connect(model, &DocumentModel::documentChanged, this, &CanvasView::documentDidChange);
            // Image files are undone and redone beside the topics, not
            // through the document value: once a whole step has run, the
            // topics that found no file look again.
            // An editor closing as the view goes can still finish a step
            // once the scene is deleted.
            connect(model->undoStack(), &QUndoStack::indexChanged, this, [this] {
                if (!m_scene)
                    return;
                for (TopicItem *item : m_environment.itemsMissingImages())
                    item->reloadMissingImage();
            });
        }
    }
    applyIdealSize(m_size->idealSize());
    documentDidChange();
}

CanvasView::~CanvasView()
{
    commitOpenEdits();
    // The items lean on the environment, which goes with this object. The
    // view lets go of the scene first: a scene shown in a view tells the view
    // about every item it removes.
    releaseScene();
    delete m_scene;
    m_scene = nullptr;
}

void CanvasView::releaseScene()
{
    // Letting go, and later deleting the scene, resets the scroll bars, whose
    // handler would read the content that is going.
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()})
        bar->disconnect(this);
    if (m_scene && scene() == m_scene)
        m_scene->installEventFilter(new ActivationSink(m_scene));
    setScene(nullptr);
}

TopicItem *CanvasView::topicItem(const QString &identifier) const
{
    const QList<TopicItem *> items = topicItems(identifier);
    // Which of several comes first is known only from the tree.
    return items.size() > 1 ? findItem(m_content->rootItems(), identifier) : items.value(0);
}

void CanvasView::forEachTopicItem(const std::function<void(TopicItem *)> &action) const
{
    forEachItem(m_content->rootItems(), action);
}

void CanvasView::scheduleFrameReport() { m_reporter->schedule(); }

void CanvasView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    // The topics come one turn after the canvas itself is first shown.
    if (!m_loadScheduled) {
        m_loadScheduled = true;
        QTimer::singleShot(0, this, &CanvasView::loadContents);
    }
}

void CanvasView::resizeEvent(QResizeEvent *event)
{
    m_keepingMiddle = true;
    QGraphicsView::resizeEvent(event);
    m_size->setVisibleSize(viewport()->size());
    m_keepingMiddle = false;
    keepMiddle();
}

void CanvasView::changeEvent(QEvent *event)
{
    QGraphicsView::changeEvent(event);
    // A new appearance or application font: the topics in view kept the
    // default text colour and label fonts of the old one.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        forEachTopicItem([](TopicItem *item) { item->repaintAfresh(); });
}

QPointF CanvasView::mapPointAtMiddle() const
{
    return (mapToScene(viewport()->rect().center()) - m_content->pos()) / m_zoom;
}

void CanvasView::applyZoom(double zoom)
{
    m_zoom = zoom;
    m_content->setScale(zoom);
    m_branches->setZoom(zoom);
    m_size->setZoom(zoom);
    keepMiddle();
    // Every frame changes with the zoom, at each step of an easing too: the
    // layers placed from the frames follow through the report, and the
    // topics the zoom brings into view are drawn on the frame that shows them.
    m_environment.everythingChanged();
}

void CanvasView::showMapPointAtMiddle(const QPointF &point)
{
    m_middle = point;
    keepMiddle();
}

void CanvasView::keepMiddle()
{
    m_keepingMiddle = true;
    centerOn(m_content->pos() + m_middle * m_zoom);
    m_keepingMiddle = false;
}

void CanvasView::drawBackground(QPainter *painter, const QRectF &rect)
{
    // The background is drawn before the items: in time to take the contents
    // of the items out of view. The margin keeps what the pointer reaches
    // right after a scroll hittable.
    m_offscreen.update(*this, m_environment.screenChanges(), visibleSceneRect(*this), m_content->scenePos());
    // A translucent theme colour shows over white.
    painter->fillRect(rect, Qt::white);
    if (m_background)
        painter->fillRect(rect.intersected(sceneRect()), *m_background);
}

void CanvasView::loadContents()
{
    m_loaded = true;
    if (DocumentModel *model = m_environment.model())
        m_content->setTopics(rootTopics(model->document()), model);
    m_reporter->schedule();
}

void CanvasView::documentDidChange()
{
    DocumentModel *model = m_environment.model();
    if (!model)
        return;
    const Document &document = model->document();

    const double zoom = drawableZoom(document.viewState ? document.viewState->zoomScale : std::nullopt);
    const bool ease = std::exchange(m_easeNextZoom, false) && Animations::enabled();
    if (zoom != m_targetZoom) {
        m_targetZoom = zoom;
        m_zoomEasing->stop();
        if (ease) {
            m_zoomEasing->setStartValue(m_zoom);
            m_zoomEasing->setEndValue(zoom);
            m_zoomEasing->start();
        } else {
            applyZoom(zoom);
        }
    }

    const std::optional<QColor> background = document.theme ? document.theme->backgroundColor : std::nullopt;
    if (background != m_background) {
        m_background = background;
        viewport()->update();
    }

    const bool resourcesChanged = document.resourceManager.get() != m_resources;
    m_resources = document.resourceManager.get();
    if (m_loaded) {
        if (resourcesChanged)
            m_content->reloadImages();
        m_content->setTopics(rootTopics(document), model);
    }
    m_reporter->schedule();
}

void CanvasView::applyIdealSize(const QSizeF &idealSize)
{
    m_keepingMiddle = true;
    m_scene->setSceneRect(QRectF(QPointF(0, 0), idealSize));
    // Root positions are measured from the centre of the content, and every
    // frame moves with it.
    const QPointF centre(idealSize.width() / 2, idealSize.height() / 2);
    if (centre != m_content->pos()) {
        m_content->setPos(centre);
        m_environment.everythingChanged();
    }
    m_keepingMiddle = false;
    keepMiddle();
    m_reporter->schedule();
}

void CanvasView::keepEditedTopicInView()
{
    const QList<TopicItem *> edited = m_environment.editedItems();
    if (edited.isEmpty())
        return;
    // While a label is edited the canvas holds back its size; the scene must
    // reach the topic (a new one at the edge of the map) for it to be shown.
    m_size->update();
    constexpr int kMargin = 24;
    const TopicItem *item = edited.first();
    ensureVisible(item->mapRectToScene(item->topicLayout().box), kMargin, kMargin);
}

void CanvasView::commitOpenEdits()
{
    // Closing the window keeps what was typed into an open editor.
    if (DocumentModel *model = m_environment.model())
        disconnect(model, nullptr, this, nullptr);
    QList<std::pair<TopicBinding, QString>> edits;
    forEachTopicItem([&edits](TopicItem *item) {
        if (item->isEditingLabel())
            edits.append({item->binding(), item->editorLabel()});
    });
    m_environment.stopDeferredWork();
    for (const auto &[binding, label] : std::as_const(edits))
        writeLabel(binding, label);
}

} // namespace corvantis
