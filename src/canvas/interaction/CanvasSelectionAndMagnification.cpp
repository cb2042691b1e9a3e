#include "canvas/interaction/CanvasSelectionAndMagnification.h"

#include "canvas/state/Canvas.h"
#include "canvas/interaction/CanvasGestureRules.h"
#include "canvas/interaction/RubberBandItem.h"
#include "canvas/state/LabelEditing.h"
#include "canvas/state/SelectAllButton.h"
#include "canvas/view/TopicItem.h"
#include "canvas/view/CanvasViewGeometry.h"
#include "canvas/state/DocumentZoom.h"
#include "canvas/state/ZoomFactors.h"
#include "canvas/state/WindowContext.h"

#include <QCoreApplication>
#include <QGestureEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineF>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QWheelEvent>

#include <cmath>

namespace corvantis {

namespace {
// A drag of at least this length (in pixels) is a band, not a click.
constexpr double kBandMinimumDistance = 1;
// Smaller pinches are not taken for a zoom.
constexpr double kPinchMinimumDelta = 0.01;
// Per eighth of a degree of wheel rotation; one notch (15 degrees) zooms by
// about a fifth.
constexpr double kWheelZoomBase = 1.0015;
constexpr int kWheelRestMs = 250;
} // namespace

CanvasSelectionAndMagnification::CanvasSelectionAndMagnification(QGraphicsView *view, WindowContext *context,
                                                                 QObject *parent)
    : QObject(parent), m_view(view), m_context(context),
      m_selectAll(context ? new SelectAllButton(*context, this) : nullptr)
{
    m_wheelRest.setSingleShot(true);
    m_wheelRest.setInterval(kWheelRestMs);
    connect(&m_wheelRest, &QTimer::timeout, this, &CanvasSelectionAndMagnification::applyMagnification);
    if (!view)
        return;
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    // Touches reach the view, so that two fingers make a pinch; a touch the
    // canvas items leave alone comes back as mouse events.
    view->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    view->viewport()->grabGesture(Qt::PinchGesture);
}

CanvasSelectionAndMagnification::~CanvasSelectionAndMagnification()
{
    delete m_band.data();
}

bool CanvasSelectionAndMagnification::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_view || !m_context)
        return false;
    if (watched == m_view->viewport())
        return viewportEvent(event);
    if (watched == m_view && event->type() == QEvent::KeyPress)
        return keyPress(static_cast<QKeyEvent *>(event));
    return false;
}

bool CanvasSelectionAndMagnification::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return mousePress(static_cast<QMouseEvent *>(event), false);
    case QEvent::MouseButtonDblClick:
        return mousePress(static_cast<QMouseEvent *>(event), true);
    case QEvent::MouseMove:
        return mouseMove(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        return mouseRelease(static_cast<QMouseEvent *>(event));
    case QEvent::Wheel:
        return wheel(static_cast<QWheelEvent *>(event));
    case QEvent::Gesture:
        return gesture(static_cast<QGestureEvent *>(event));
    default:
        return false;
    }
}

bool CanvasSelectionAndMagnification::mousePress(QMouseEvent *event, bool doubleClick)
{
    if (event->button() != Qt::LeftButton || m_isPinching)
        return false;
    m_isDoubleClick = doubleClick;
    if (!doubleClick)
        m_selectionWasEmptyAtFirstPress = m_context->canvas() && m_context->canvas()->selection().isEmpty();
    m_pressPosition = event->position().toPoint();
    m_press = isOnTopic(m_pressPosition) ? Press::taken : Press::undecided;
    m_bandStart = m_view->mapToScene(m_pressPosition);
    m_bandExtendsSelection = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    // The view hands the press on to the canvas items; whether one of them
    // took it is known when the next event of the press arrives.
    return false;
}

bool CanvasSelectionAndMagnification::isOnTopic(const QPoint &position) const
{
    for (QGraphicsItem *item : m_view->items(position)) {
        // The item the children of a topic hang from lies over the space
        // around them but takes no presses.
        if (item->acceptedMouseButtons() == Qt::NoButton)
            continue;
        for (; item; item = item->parentItem()) {
            if (dynamic_cast<TopicItem *>(item))
                return true;
        }
    }
    return false;
}

bool CanvasSelectionAndMagnification::pressTaken()
{
    if (m_press == Press::undecided) {
        const QGraphicsScene *scene = m_view->scene();
        m_press = scene && scene->mouseGrabberItem() ? Press::taken : Press::canvas;
    }
    return m_press == Press::taken;
}

bool CanvasSelectionAndMagnification::mouseMove(QMouseEvent *event)
{
    if (m_press == Press::none || !(event->buttons() & Qt::LeftButton) || pressTaken())
        return false;
    const QPoint position = event->position().toPoint();
    if (!m_band && QLineF(m_pressPosition, position).length() < kBandMinimumDistance)
        return true;
    Canvas *canvas = m_context->canvas();
    if (!m_band) {
        m_band = new RubberBandItem;
        if (QGraphicsScene *scene = m_view->scene())
            scene->addItem(m_band);
    }
    m_band->setBand(m_bandStart, m_view->mapToScene(position));
    if (canvas && !canvas->selection().isEmpty() && !m_bandExtendsSelection)
        clearSelectionAndEndEditing(*m_context);
    return true;
}

bool CanvasSelectionAndMagnification::mouseRelease(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_press == Press::none)
        return false;
    const bool taken = pressTaken();
    const bool doubleClick = m_isDoubleClick;
    m_press = Press::none;
    m_isDoubleClick = false;
    if (m_band) {
        endBand(true);
        return true;
    }
    if (taken)
        return false;
    Canvas *canvas = m_context->canvas();
    if (doubleClick) {
        if (m_selectionWasEmptyAtFirstPress)
            toggleZoom();
    } else if (canvas && !canvas->selection().isEmpty()) {
        clearSelectionAndEndEditing(*m_context);
    }
    return false;
}

void CanvasSelectionAndMagnification::endBand(bool select)
{
    const QRectF band = m_band->band();
    delete m_band.data();
    Canvas *canvas = m_context->canvas();
    if (!select || !canvas || band.normalized().isEmpty())
        return;
    QSet<QString> selection = identifiersInBand(canvas->items(), band);
    if (m_bandExtendsSelection)
        selection.unite(canvas->selection());
    canvas->setSelection(selection);
}

bool CanvasSelectionAndMagnification::wheel(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    const int delta = event->angleDelta().y();
    if (delta != 0)
        magnify(m_magnification * std::pow(kWheelZoomBase, delta));
    m_wheelRest.start();
    return true;
}

bool CanvasSelectionAndMagnification::gesture(QGestureEvent *event)
{
    auto *pinch = static_cast<QPinchGesture *>(event->gesture(Qt::PinchGesture));
    if (!pinch)
        return false;
    event->accept(pinch);
    switch (pinch->state()) {
    case Qt::GestureStarted:
        // Two fingers down: the band the first finger began gives way.
        if (m_band)
            endBand(false);
        m_press = Press::none;
        m_isPinching = true;
        magnify(pinch->totalScaleFactor());
        break;
    case Qt::GestureUpdated:
        magnify(pinch->totalScaleFactor());
        break;
    case Qt::GestureFinished:
        magnify(pinch->totalScaleFactor());
        m_isPinching = false;
        applyMagnification();
        break;
    case Qt::GestureCanceled:
        m_isPinching = false;
        magnify(1);
        break;
    case Qt::NoGesture:
        break;
    }
    return true;
}

bool CanvasSelectionAndMagnification::keyPress(QKeyEvent *event)
{
    Canvas *canvas = m_context->canvas();
    if (event->matches(QKeySequence::SelectAll)) {
        // The select-all command: a focused text editor selects its text.
        if (m_selectAll)
            m_selectAll->trigger();
        return true;
    }
    const bool escape = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
    // One key, one action: Escape in the label editor ends the editing and
    // keeps the selection, so that Tab and Return go on from it.
    if (escape && m_context->flag(WindowContext::Flag::EditTopicLabel)) {
        endLabelEditing(*m_context);
        return true;
    }
    if (escape && canvas && !canvas->selection().isEmpty()) {
        clearSelectionAndEndEditing(*m_context);
        return true;
    }
    return false;
}

// The live scale is held so that the zoom it would leave stays in the table.
void CanvasSelectionAndMagnification::magnify(double magnification)
{
    const double zoom = canvasZoom(m_context->documentModel());
    m_magnification = std::isfinite(magnification) && magnification > 0
        ? magnifiedZoom(zoom, magnification) / zoom
        : 1.0;
    m_view->setTransform(QTransform::fromScale(m_magnification, m_magnification));
}

void CanvasSelectionAndMagnification::applyMagnification()
{
    const double magnification = m_magnification;
    m_magnification = 1;
    m_view->resetTransform();
    if (std::abs(magnification - 1) < kPinchMinimumDelta)
        return;
    writeZoom(magnifiedZoom(canvasZoom(m_context->documentModel()), magnification));
}

void CanvasSelectionAndMagnification::toggleZoom()
{
    writeZoom(toggledZoom(canvasZoom(m_context->documentModel())));
}

void CanvasSelectionAndMagnification::writeZoom(double zoom)
{
    if (DocumentModel *model = m_context->documentModel())
        //: Undo: Name of the change of the zoom by a gesture on the canvas.
        writeZoomScale(*model, zoom, QCoreApplication::translate("CanvasSelectionAndMagnification", "Zoom"));
}

} // namespace corvantis
