/*
 * Creates the four helpers that make a canvas view interactive and hands each the window context.
 */
#include "canvas/CanvasInteraction.h"

#include "canvas/CanvasSelectionAndMagnification.h"
#include "canvas/TopicAccessoryLayer.h"
#include "canvas/TopicEditorPopovers.h"
#include "canvas/TopicToolbarLayer.h"

#include <QGraphicsView>

namespace corvantis {

// The view must already have its scene, which the toolbar layer receives here. As the view's
// child, this object is deleted with it.
CanvasInteraction::CanvasInteraction(QGraphicsView *view, WindowContext *context)
    : QObject(view), m_selection(new CanvasSelectionAndMagnification(view, context, this)),
      m_toolbars(new TopicToolbarLayer(view->scene(), context, this)),
      m_badges(new TopicAccessoryLayer(view, context, this)), m_popovers(new TopicEditorPopovers(view, context, this))
{
}

} // namespace corvantis
