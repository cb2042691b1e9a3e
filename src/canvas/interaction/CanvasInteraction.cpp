/*
 * Creates the four parts that handle input on a canvas view, giving each the same view and window
 * context.
 */
#include "canvas/interaction/CanvasInteraction.h"

#include "canvas/interaction/CanvasSelectionAndMagnification.h"
#include "canvas/interaction/TopicAccessoryLayer.h"
#include "canvas/interaction/TopicEditorPopovers.h"
#include "canvas/interaction/TopicToolbarLayer.h"

#include <QGraphicsView>

namespace corvantis {

// The view is this object's parent and so deletes it; the parts in turn receive this object as
// their parent.
CanvasInteraction::CanvasInteraction(QGraphicsView *view, WindowContext *context)
    : QObject(view), m_selection(new CanvasSelectionAndMagnification(view, context, this)),
      m_toolbars(new TopicToolbarLayer(view, context, this)),
      m_badges(new TopicAccessoryLayer(view, context, this)), m_popovers(new TopicEditorPopovers(view, context, this))
{
}

} // namespace corvantis
