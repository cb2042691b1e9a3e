#include "canvas/interaction/InteractionDragFixture.h"

#include "canvas/interaction/CanvasHitTest.h"
#include "canvas/interaction/DecorationLayerItem.h"
#include "canvas/interaction/TopicToolbarLayer.h"

#include <QGraphicsScene>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

using DecorationLayers = InteractionDragFixture;

// A few changed decorations are drawn again where they were and where they
// are; many make the layer draw again whole.
TEST(DecorationChanges, FewChangesRepaintTheirPlacesManyTheWholeLayer)
{
    const auto rectOf = [](const QPointF &point) { return QRectF(point, QSizeF(1, 1)); };
    const QList<QPointF> before{{0, 0}, {1, 0}, {2, 0}};
    QList<QPointF> many;
    for (int i = 0; i < 100; ++i)
        many.append(QPointF(i, 5));
    struct Case { QList<QPointF> after; std::optional<QList<QRectF>> rects; };
    const Case cases[] = {
        {before, QList<QRectF>{}},
        {{{0, 0}, {1, 9}, {2, 0}}, QList<QRectF>{rectOf({1, 0}), rectOf({1, 9})}},
        {{{0, 0}}, QList<QRectF>{rectOf({1, 0}), rectOf({2, 0})}},
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, QList<QRectF>{rectOf({3, 0})}},
        {{}, QList<QRectF>{rectOf({0, 0}), rectOf({1, 0}), rectOf({2, 0})}},
        {many, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(changedDecorationRects(before, c.after, rectOf), c.rects) << c.after.size();
        // Going back the other way touches the same places.
        if (c.rects)
            EXPECT_EQ(changedDecorationRects(c.after, before, rectOf).value().size(), c.rects->size());
    }
    EXPECT_EQ(changedDecorationRects(many, QList<QPointF>{}, rectOf), std::nullopt);
}

// Handles and toolbars are drawn by layers that exist from the start: a
// topic entering or leaving the selection makes and destroys no item.
TEST_F(DecorationLayers, SelectingAndDeselectingMakesNoItems)
{
    canvas->setSelection({});
    QTest::qWait(20);
    const qsizetype items = view->scene()->items().size();
    for (const QSet<QString> &selection : {ids({"C", "L", "R1", "R1a", "R2", "U", "F"}), ids({"R1"}), QSet<QString>{}}) {
        canvas->setSelection(selection);
        QTest::qWait(20);
        EXPECT_EQ(view->scene()->items().size(), items) << selection.size();
    }
}

// The tint, the handles and the toolbars change together, on the turn after
// the selection's, so that a change of the selection is drawn once.
TEST_F(DecorationLayers, FollowTheSelectionOnTheSameTurnAsTheTint)
{
    const auto shown = [this] {
        return std::tuple(view->topicItem(QStringLiteral("R1"))->isSelectionTinted(),
                          resizing->handle(QStringLiteral("R1"), ResizeHandle::Edge::leading).has_value(),
                          interaction->toolbars()->toolbar(QStringLiteral("R1")).has_value());
    };
    ASSERT_EQ(shown(), std::tuple(false, false, false));
    canvas->setSelection(ids({"R1"}));
    EXPECT_EQ(shown(), std::tuple(false, false, false));
    QTest::qWait(20);
    EXPECT_EQ(shown(), std::tuple(true, true, true));
    canvas->setSelection({});
    EXPECT_EQ(shown(), std::tuple(true, true, true));
    QTest::qWait(20);
    EXPECT_EQ(shown(), std::tuple(false, false, false));
}

// One item draws every handle, yet the pointer meets each handle as its
// topic's: its cursor, the topic it belongs to, and a press there resizes
// even where the handle lies over the topic's own box.
TEST_F(DecorationLayers, AHandleIsItsTopicsAndTakesPressesBeforeTheTopicBelow)
{
    select({"R1"});
    const ResizeHandle leading = *resizing->handle(QStringLiteral("R1"), ResizeHandle::Edge::leading);
    // Inside the box of R1 and inside the handle's disc.
    const QPoint overTheBox = at(QPointF(frame("R1").left() + 1, leading.centre.y()));
    ASSERT_LT(QLineF(view->mapToScene(overTheBox), leading.centre).length(), ResizeHandlesItem::kSide / 2);

    QTest::mouseMove(viewport(), overTheBox);
    EXPECT_EQ(viewport()->cursor().shape(), Qt::SizeHorCursor);
    EXPECT_EQ(topicHitAt(*view, overTheBox).topic, view->topicItem(QStringLiteral("R1")));

    const double width = view->topicItem(QStringLiteral("R1"))->topicLayout().outer.width();
    pressAndMove(overTheBox, {-10, 0});
    release(overTheBox + QPoint(-10, 0));
    EXPECT_EQ(stored("R1").style->maxLayoutWidth, width + 20);
    EXPECT_EQ(position("R1"), (Point{260, -70}));
}

TEST_F(DecorationLayers, AToolbarButtonShowsAPointingHandAndBelongsToNoTopic)
{
    select({"R1"});
    const QPoint button = at(interaction->toolbars()->toolbar(QStringLiteral("R1"))->buttonRect().center());
    QTest::mouseMove(viewport(), button);
    EXPECT_EQ(viewport()->cursor().shape(), Qt::PointingHandCursor);
    const TopicHit hit = topicHitAt(*view, button);
    EXPECT_NE(hit.part, nullptr);
    EXPECT_EQ(hit.topic, nullptr);
    // Off the button and the handles, the canvas's own cursor again.
    QTest::mouseMove(viewport(), at(frame("R1").center()));
    EXPECT_EQ(viewport()->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
