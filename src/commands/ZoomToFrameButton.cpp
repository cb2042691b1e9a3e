/*
 * Fits the frames of some topics into the canvas view, and enables or disables the buttons that do
 * it. The base class holds the view, the last settled selection state and a cached frame; its
 * subclasses choose which items the frame covers. Signals lead to update(), which asks for the
 * frame's extent without building it, while a click leads to fitted(), which builds the frame when
 * none is cached. Both start from canvasToFit(), so they apply the same conditions.
 */
#include "commands/ZoomToFrameButton.h"

#include "canvas/state/DocumentZoom.h"
#include "canvas/view/CanvasContentItem.h"
#include "canvas/view/CanvasView.h"
#include "commands/ZoomToFit.h"

#include <QAction>
#include <QCoreApplication>

#include <cmath>

namespace corvantis {

namespace {

// Relative to the current zoom: at a zoom of 1.5, a difference of up to 0.003 counts as none.
constexpr double kSameZoom = 0.002;

} // namespace

ZoomToFrameButton::ZoomToFrameButton(WindowContext &context, CanvasView *view, const QString &title,
                                     const QString &helpText, QObject *parent)
    : ActionButton(context, title, QString(), helpText, parent), m_view(view)
{
    if (DocumentModel *model = context.documentModel())
        connect(model, &DocumentModel::documentChanged, this, &ZoomToFrameButton::update);
    if (Canvas *canvas = context.canvas()) {
        connect(canvas, &Canvas::itemsChanged, this, [this] {
            m_frame.reset();
            update();
        });
        // The enabled state is left alone here, since the subclass reports the selection through
        // settled() once it has settled.
        connect(canvas, &Canvas::selectionChanged, this, [this] { m_frame.reset(); });
    }
}

void ZoomToFrameButton::settled(bool isEmpty)
{
    m_settledEmpty = isEmpty;
    update();
}

const Canvas *ZoomToFrameButton::canvasToFit() const
{
    const WindowContext *window = context();
    DocumentModel *model = window ? window->documentModel() : nullptr;
    Canvas *canvas = window ? window->canvas() : nullptr;
    if (!model || !model->document().viewState || !canvas || !m_view ||
        !canFitInto(m_view->zoom(), m_view->viewport()->size()))
        return nullptr;
    return canvas;
}

std::optional<FittedView> ZoomToFrameButton::fitted() const
{
    const Canvas *canvas = canvasToFit();
    if (!canvas)
        return std::nullopt;
    // An empty frame is cached too: the optional tells a frame not yet made from one with no size,
    // which fittedView() then turns down.
    if (!m_frame)
        m_frame = frameToFit(*canvas);
    return fittedView(*m_frame, m_view->zoom(), m_view->contentItem()->pos(),
                      m_view->viewport()->size());
}

void ZoomToFrameButton::update()
{
    const Canvas *canvas = canvasToFit();
    setDisabled(m_settledEmpty || !canvas || !hasFrameToFit(*canvas));
}

void ZoomToFrameButton::perform(WindowContext &context)
{
    // Fitted from the view as it is now, so a click changes nothing when the room has gone since
    // the last update().
    const std::optional<FittedView> view = fitted();
    if (!view)
        return;
    // The frames carry a few fixed pixels around each topic, so fitting the
    // fitted view again lands a hair away; that is no new zoom.
    if (std::abs(view->zoom - m_view->zoom()) > kSameZoom * m_view->zoom())
        writeZoomScale(*context.documentModel(), view->zoom, action()->text());
    // Runs even when the zoom was kept, to centre the topics. The middle is an unzoomed offset, so
    // a zoom just written does not make it wrong.
    m_view->showMapPointAtMiddle(view->middle);
}

ZoomToFitContentButton::ZoomToFitContentButton(WindowContext &context, CanvasView *view, QObject *parent)
    : ZoomToFrameButton(context, view,
                        //: Menu/Toolbar: Action to zoom the mindmap to fit content area.
                        QCoreApplication::translate("ZoomToFitContentButton", "Zoom to Fit Content"),
                        //: Menu/Toolbar: Help.
                        QCoreApplication::translate("ZoomToFitContentButton", "Zoom to Fit Content"), parent)
{
    // The items passed in only decide whether the button is off for want of a selection; the frame
    // still covers the whole canvas. settled() runs first because the value returned is the state
    // it leaves.
    followSettledSelectedItems([this](const QList<CanvasItem> &items) {
        settled(items.isEmpty());
        return isDisabled();
    });
}

QRectF ZoomToFitContentButton::frameToFit(const Canvas &canvas) const
{
    return unionOfFrames(canvas.items());
}

bool ZoomToFitContentButton::hasFrameToFit(const Canvas &canvas) const
{
    return framesHaveExtent(canvas.items());
}

ZoomToSelectionButton::ZoomToSelectionButton(WindowContext &context, CanvasView *view, QObject *parent)
    : ZoomToFrameButton(context, view,
                        //: Menu/Toolbar: Action to zoom the mindmap to selection area.
                        QCoreApplication::translate("ZoomToSelectionButton", "Zoom to Selection"),
                        //: Menu/Toolbar: Help.
                        QCoreApplication::translate("ZoomToSelectionButton", "Zoom to Selection"), parent)
{
    followSettledSelection([this](const QSet<QString> &selection) {
        settled(selection.isEmpty());
        return isDisabled();
    });
}

QRectF ZoomToSelectionButton::frameToFit(const Canvas &canvas) const
{
    return unionOfFrames(canvas.items(), &canvas.selection());
}

bool ZoomToSelectionButton::hasFrameToFit(const Canvas &canvas) const
{
    // A selected topic with a size settles it by lookup; the walk over every
    // item is left for point frames only.
    for (const QString &identifier : canvas.selection()) {
        const qsizetype index = canvas.itemIndex().indexOf(identifier);
        if (index < 0)
            continue;
        const Size &size = canvas.items().at(index).frame.size;
        if (size.width > 0 || size.height > 0)
            return true;
    }
    // Two point frames at different places can still span a width or a height together, so no
    // single size settles it here.
    return framesHaveExtent(canvas.items(), &canvas.selection());
}

} // namespace corvantis
