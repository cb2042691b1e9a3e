#include "canvas/interaction/InteractionDragFixture.h"

#include <QGraphicsScene>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

using DecorationLayers = InteractionDragFixture;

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

} // namespace
