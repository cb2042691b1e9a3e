#include "canvas/view/RenderHarness.h"

#include "canvas/view/BranchItem.h"
#include "canvas/view/CanvasContentItem.h"
#include "canvas/view/CanvasViewGeometry.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>

#include <functional>

namespace corvantis {
namespace {

using namespace testing;

// Two main topics with children of their own, one on the left, and a
// floating topic with a child far out of a small view.
Document mapForEdits()
{
    Topic central = labelled("C", "Central", {0, 0}, std::nullopt,
                             {labelled("A", "Alpha", {250, -120}, std::nullopt,
                                       {labelled("A1", "First", {200, -40}), labelled("A2", "Second", {200, 40})}),
                              labelled("B", "Beta", {250, 60}, std::nullopt, {labelled("B1", "Under beta", {200, 0})}),
                              labelled("D", "Delta", {-250, 0})});
    return documentWith({central, labelled("F", "Far", {1800, 900}, std::nullopt, {labelled("F1", "Farther", {200, 0})})});
}

Topic *find(QList<Topic> &topics, const QString &identifier)
{
    for (Topic &topic : topics) {
        if (topic.identifier == identifier)
            return &topic;
        if (topic.children) {
            if (Topic *found = find(*topic.children, identifier))
                return found;
        }
    }
    return nullptr;
}

Topic &topicIn(Document &document, const QString &identifier) { return *find(*document.contents->topics, identifier); }

// The items of a canvas as offsets from the content's centre, with the places
// their bindings reach: views of one document at different scene sizes
// report the same.
struct ReportedItem
{
    Topic topic;
    Rect frame;
    QList<TopicBinding::Step> path;
    bool operator==(const ReportedItem &) const = default;
};

QList<ReportedItem> reportOf(const CanvasViewHarness &harness)
{
    const QPointF centre = harness.view->contentItem()->pos();
    QList<ReportedItem> report;
    for (const CanvasItem &item : harness.canvas.items()) {
        Rect frame = item.frame;
        frame.origin = Point::fromQPointF(frame.origin.toQPointF() - centre);
        report.append({item.proxy->topic, frame, item.topic.path()});
    }
    return report;
}

// What the branch layer draws, compared with a layer built afresh from the
// same items.
void expectBranchesOfAFreshLayer(const CanvasViewHarness &harness, const std::string &step)
{
    BranchItem fresh;
    fresh.setZoom(harness.view->zoom());
    fresh.setItems(harness.canvas.items());
    const QList<BranchDrawing> drawn = harness.view->branchItem()->drawings();
    const QList<BranchDrawing> expected = fresh.drawings();
    ASSERT_EQ(drawn.size(), expected.size()) << step;
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn.at(i).childIdentifier, expected.at(i).childIdentifier) << step;
        EXPECT_EQ(drawn.at(i).path, expected.at(i).path) << step << " " << drawn.at(i).childIdentifier.toStdString();
        EXPECT_EQ(drawn.at(i).pen, expected.at(i).pen) << step;
    }
    EXPECT_EQ(harness.view->branchItem()->boundingRect(), fresh.boundingRect()) << step;
    // What a paint draws: the layer keeps each branch's drawing once painted.
    const QRectF scene = harness.view->sceneRect();
    const auto painted = [&scene](BranchItem &layer) {
        QImage image(scene.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-scene.topLeft());
        QStyleOptionGraphicsItem option;
        option.exposedRect = scene;
        layer.paint(&painter, &option, nullptr);
        return image;
    };
    EXPECT_TRUE(painted(*harness.view->branchItem()) == painted(fresh)) << step;
}

// After a paint every item is on screen exactly when its box meets the
// visible part of the scene.
void expectOnScreenMarksOfAFreshPass(const CanvasViewHarness &harness, const std::string &step)
{
    harness.view->grab();
    const QRectF visible = visibleSceneRect(*harness.view);
    harness.view->forEachTopicItem([&](TopicItem *item) {
        EXPECT_EQ(item->isOnScreen(), item->sceneBoundingRect().intersects(visible))
            << step << " " << item->topic().identifier->toStdString();
    });
}

void expectAsAFreshBuild(const CanvasViewHarness &harness, const std::string &step)
{
    CanvasViewHarness fresh(harness.model.document(), harness.view->size());
    fresh.loaded();
    EXPECT_EQ(reportOf(harness), reportOf(fresh)) << step;
    expectBranchesOfAFreshLayer(harness, step);
    expectOnScreenMarksOfAFreshPass(harness, step);
}

struct Edit
{
    std::string label;
    std::function<void(Document &)> change;
};

// Each edit, then its undo and its redo, leaves the item list, the branch
// layer and the off-screen marks as a build from the document makes them,
// while the view follows only the changed topics.
TEST(IncrementalReportTest, AfterEveryEditUndoAndRedoTheViewIsAsAFreshBuild)
{
    const QList<Edit> edits{
        {"label of a leaf", [](Document &d) { topicIn(d, "A1").label = "First, and a much longer label"; }},
        {"label of the central topic", [](Document &d) { topicIn(d, "C").label = "Central topic, renamed"; }},
        {"add a child", [](Document &d) { topicIn(d, "B").children->append(labelled("B2", "New", {200, 70}, QStringLiteral("B"))); }},
        {"add a child to two leaves under one root",
         [](Document &d) {
             topicIn(d, "A1").children = QList<Topic>{labelled("A11", "Pasted", {200, 0}, QStringLiteral("A1"))};
             topicIn(d, "B1").children = QList<Topic>{labelled("B11", "Pasted", {200, 0}, QStringLiteral("B1"))};
         }},
        {"add a child to leaves under two roots",
         [](Document &d) {
             topicIn(d, "A2").children = QList<Topic>{labelled("A21", "Pasted", {200, 0}, QStringLiteral("A2"))};
             topicIn(d, "F1").children = QList<Topic>{labelled("F11", "Pasted", {200, 0}, QStringLiteral("F1"))};
         }},
        {"add a first child", [](Document &d) { topicIn(d, "A").children->prepend(labelled("A0", "Before", {200, -110}, QStringLiteral("A"))); }},
        {"move a subtree", [](Document &d) { topicIn(d, "B").position = Point{300, 200}; }},
        {"move to another parent",
         [](Document &d) {
             Topic moved = topicIn(d, "B1");
             topicIn(d, "B").children->clear();
             moved.parentIdentifier = "D";
             moved.position = Point{-200, 0};
             topicIn(d, "D").children = QList<Topic>{moved};
         }},
        {"restyle", [](Document &d) {
             TopicStyle style;
             style.fontSize = 40;
             topicIn(d, "A").style = style;
         }},
        {"fold", [](Document &d) { topicIn(d, "A").fold = true; }},
        {"move the floating topic into view", [](Document &d) { topicIn(d, "F").position = Point{0, 200}; }},
        {"delete a subtree", [](Document &d) { topicIn(d, "C").children->removeAt(0); }},
        {"new root", [](Document &d) { d.contents->topics->append(labelled("G", "Another", {-400, -250})); }},
    };
    CanvasViewHarness harness(mapForEdits(), QSize(600, 400));
    harness.loaded();
    expectAsAFreshBuild(harness, "opened");
    for (const Edit &edit : edits) {
        Document document = harness.model.document();
        edit.change(document);
        harness.model.setDocument(document, QString::fromStdString(edit.label));
        settle();
        expectAsAFreshBuild(harness, edit.label);
        harness.model.undoStack()->undo();
        settle();
        expectAsAFreshBuild(harness, "undo " + edit.label);
        harness.model.undoStack()->redo();
        settle();
        expectAsAFreshBuild(harness, "redo " + edit.label);
    }
}

// The runs a label edit reports: the edited topic's item, and its ancestors'
// (whose values hold the changed child), one item each; adding a child
// inserts its item alone, its parent's and ancestors' items replaced.
TEST(IncrementalReportTest, AnEditReplacesOnlyTheItemsOfTheTopicsItChanged)
{
    CanvasViewHarness harness(mapForEdits(), QSize(600, 400));
    harness.loaded();
    QSignalSpy items(&harness.canvas, &Canvas::itemsChanged);
    harness.edit("A1", [](Topic &topic) { topic.label = "Renamed"; });
    settle();
    ASSERT_EQ(items.count(), 1);
    ASSERT_NE(harness.canvas.changedRuns(), nullptr);
    QStringList replaced;
    for (const CanvasItemRun &run : *harness.canvas.changedRuns()) {
        EXPECT_EQ(run.replaced, 1);
        ASSERT_EQ(run.items.size(), 1);
        replaced.append(*run.items.first().proxy->identifier());
    }
    replaced.sort();
    EXPECT_EQ(replaced, (QStringList{"A", "A1", "C"}));

    harness.edit("B", [](Topic &topic) { topic.children->append(labelled("B2", "New", {200, 70}, QStringLiteral("B"))); });
    settle();
    ASSERT_NE(harness.canvas.changedRuns(), nullptr);
    QStringList inserted;
    replaced.clear();
    for (const CanvasItemRun &run : *harness.canvas.changedRuns()) {
        for (const CanvasItem &item : run.items)
            (run.replaced == 0 ? inserted : replaced).append(*item.proxy->identifier());
    }
    replaced.sort();
    EXPECT_EQ(inserted, QStringList{"B2"});
    EXPECT_EQ(replaced, (QStringList{"B", "C"}));
    EXPECT_EQ(harness.reportedIdentifiers().indexOf("B2"), harness.reportedIdentifiers().indexOf("B1") + 1);
}

// Repeated identifiers join the reports of sibling views, which may drop
// items: every report is then made whole, and stays as a fresh build's.
TEST(IncrementalReportTest, RepeatedIdentifiersReportEverythingAsBefore)
{
    Document document = mapForEdits();
    topicIn(document, "A2").identifier = "A1";
    CanvasViewHarness harness(document, QSize(600, 400));
    harness.loaded();
    harness.edit("B", [](Topic &topic) { topic.label = "Beta again"; });
    settle();
    EXPECT_EQ(harness.canvas.changedRuns(), nullptr);
    expectAsAFreshBuild(harness, "repeated identifiers");
}

// Scrolling and resizing look only at what the area shown meets before and
// after, and leave the marks a pass over every item gives; also right after
// an edit moved a topic out of the area.
TEST(IncrementalReportTest, AScrollOrAResizeLeavesTheMarksOfAFreshPass)
{
    CanvasViewHarness harness(mapForEdits(), QSize(300, 200));
    QSignalSpy contentSize(&harness.canvas, &Canvas::contentSizeChanged);
    harness.loaded();
    ASSERT_TRUE(contentSize.wait(2000));
    settle();
    expectOnScreenMarksOfAFreshPass(harness, "opened");
    for (const char *identifier : {"F1", "C", "A1", "F", "D"}) {
        harness.view->centerOn(harness.item(identifier));
        settle();
        expectOnScreenMarksOfAFreshPass(harness, std::string("centred on ") + identifier);
    }
    harness.edit("A", [](Topic &topic) { topic.position = Point{-900, -600}; });
    harness.view->centerOn(harness.item("A"));
    settle();
    expectOnScreenMarksOfAFreshPass(harness, "moved and followed");
    harness.view->resize(700, 500);
    settle();
    expectOnScreenMarksOfAFreshPass(harness, "resized");
}

} // namespace
} // namespace corvantis
