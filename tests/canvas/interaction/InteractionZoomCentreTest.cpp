#include "canvas/interaction/InteractionFixture.h"

#include "canvas/view/CanvasContentItem.h"

#include <QScrollBar>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

class InteractionZoomCentre : public InteractionFixture
{
protected:
    // The unzoomed map point in the middle of the view, from the map's centre.
    QPointF middle() const
    {
        const QPointF scene = view->mapToScene(viewport()->rect().center());
        return (scene - view->contentItem()->pos()) / view->zoom();
    }
};

TEST_F(InteractionZoomCentre, ZoomingKeepsTheMapPointInTheMiddle)
{
    EXPECT_NEAR(middle().x(), 0, 1);
    EXPECT_NEAR(middle().y(), 0, 1);
    for (double zoom : {2.0, 4.0, 0.5, 3.0}) {
        setZoom(zoom);
        // Scroll positions are whole pixels.
        EXPECT_NEAR(middle().x(), 0, 1 / zoom) << zoom;
        EXPECT_NEAR(middle().y(), 0, 1 / zoom) << zoom;
    }

    // Where the user scrolled to stays in the middle through the next zoom.
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + 150);
    const QPointF scrolled = middle();
    setZoom(2);
    EXPECT_NEAR(middle().x(), scrolled.x(), 1);
    EXPECT_NEAR(middle().y(), scrolled.y(), 1);
}

TEST_F(InteractionZoomCentre, ResizingKeepsTheMiddle)
{
    setZoom(3);
    view->resize(700, 500);
    QTest::qWait(kSettleMs);
    EXPECT_NEAR(middle().x(), 0, 1);
    EXPECT_NEAR(middle().y(), 0, 1);
}

} // namespace
