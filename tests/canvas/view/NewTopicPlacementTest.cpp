#include "canvas/state/TopicAdding.h"
#include "actions/TopicArrangement.h"
#include "themes/ThemeController.h"

#include "RenderHarness.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using testing::CanvasViewHarness;
using testing::labelled;
using testing::settle;

// A shown map whose topics are added as the user adds them, with the
// frames the canvas measures.
class NewTopicPlacementTest : public ::testing::Test
{
protected:
    static Document mapWithTheme(const QList<Topic> &roots)
    {
        Document document = testing::documentWith(roots);
        document.theme = Document::makeNew().theme;
        return document;
    }

    // Adds under (or beside) the selected topic, names the new topic and
    // gives its identifier.
    QString add(const QString &selected, std::optional<QString> (*adding)(WindowContext &, ThemeController &),
                const QString &label)
    {
        harness.canvas.setSelection({selected});
        adding(harness.context, colors);
        settle();
        harness.stopEditing();
        const QString added = *harness.canvas.selection().begin();
        harness.edit(added, [&](Topic &topic) { topic.label = label; });
        settle();
        labels.insert(added, label);
        return added;
    }

    // The pairs of topics whose frames overlap, by label.
    QStringList overlaps() const
    {
        QStringList found;
        const QList<CanvasItem> &items = harness.canvas.items();
        for (qsizetype i = 0; i < items.size(); ++i) {
            for (qsizetype j = i + 1; j < items.size(); ++j) {
                if (items.at(i).frame.toQRectF().intersects(items.at(j).frame.toQRectF()))
                    found.append(labelOf(items.at(i)) + " / " + labelOf(items.at(j)));
            }
        }
        return found;
    }
    QString labelOf(const CanvasItem &item) const { return item.proxy->label().value_or(QStringLiteral("?")); }

    ThemeController colors;
    QHash<QString, QString> labels;
    CanvasViewHarness harness{mapWithTheme({labelled("R", "Trip")})};
};

TEST_F(NewTopicPlacementTest, ANewTopicNeverLandsOnAnother)
{
    harness.loaded();
    const QString flights = add("R", addChildTopic, "Flights");
    const QString hotel = add(flights, addSiblingTopic, "Hotel");
    add(flights, addChildTopic, "Compare fares");
    const QString seats = add(flights, addChildTopic, "Book seats");
    const Point seatsPosition = *harness.binding(seats).get()->position;
    const QString town = add(hotel, addChildTopic, "Old town");
    EXPECT_EQ(overlaps(), QStringList());
    // Moved down only, on its side, and nothing else moved.
    EXPECT_EQ(harness.binding(seats).get()->position, seatsPosition);
    const Point townPosition = *harness.binding(town).get()->position;
    EXPECT_GT(townPosition.x, 0);
    EXPECT_GT(townPosition.y, 0);

    // A sibling of the moved topic and a further child of the crowded column
    // find their own free places too.
    add(town, addSiblingTopic, "Museum");
    add(flights, addChildTopic, "Print tickets");
    EXPECT_EQ(overlaps(), QStringList());
}

TEST_F(NewTopicPlacementTest, AFreePlaceKeepsTheUsualPosition)
{
    harness.loaded();
    const QString flights = add("R", addChildTopic, "Flights");
    const Rect root = harness.item("R")->frame();
    EXPECT_EQ(*harness.binding(flights).get()->position, (Point{root.size.width * 0.5 + 110, 0}));
    const QString hotel = add(flights, addSiblingTopic, "Hotel");
    const Rect flightsFrame = harness.item(flights)->frame();
    EXPECT_EQ(*harness.binding(hotel).get()->position,
              (Point{root.size.width * 0.5 + 110, flightsFrame.size.height * 0.5 + 40}));
}

TEST_F(NewTopicPlacementTest, CenterPositionDoesNotDropAFloatingTopicOntoARoot)
{
    Topic floating = labelled("F", "Ideas", Point{0, 400});
    floating.children = QList<Topic>{labelled("F1", "Later", Point{150, 0}, QStringLiteral("F"))};
    harness.model.replaceDocument(mapWithTheme({labelled("R", "Trip"), floating}));
    harness.loaded();
    harness.canvas.setSelection({QStringLiteral("F")});
    centerPosition(harness.context);
    settle();
    EXPECT_EQ(overlaps(), QStringList());
    const Point moved = *harness.binding("F").get()->position;
    EXPECT_EQ(moved.x, 0);
    EXPECT_GT(moved.y, 0);
    EXPECT_EQ(harness.binding("F1").get()->position, (Point{150, 0}));

    // Alone on the map it goes to the centre itself.
    harness.model.replaceDocument(mapWithTheme({floating}));
    settle();
    harness.canvas.setSelection({QStringLiteral("F")});
    centerPosition(harness.context);
    EXPECT_EQ(harness.binding("F").get()->position, (Point{0, 0}));
}

} // namespace
} // namespace corvantis
