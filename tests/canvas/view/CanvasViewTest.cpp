/*
 * Runs a real view on a document and checks what it draws and what it reports to the canvas. The
 * harness ties the two together: a test edits the document, lets the event loop turn with
 * settle(), then reads the reported items, the scene or a grabbed picture. Reports are gathered
 * and delivered a turn later, so reading without settling sees the old state. The content size
 * comes later still, which is why tests that scroll or measure the scene wait for its signal.
 */
#include "canvas/view/RenderHarness.h"

#include "canvas/view/BranchItem.h"
#include "canvas/view/CanvasContentItem.h"
#include "canvas/view/CanvasSize.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace corvantis {
namespace {

using namespace testing;

// A central topic with three children, the first of which has one of its own.
QList<Topic> smallMap(bool folded = false)
{
    // Positions are offsets from the parent, so A1 ends up at (250 + 200, -100 + 0) = (450, -100)
    // from the central topic.
    Topic central = labelled("C", "Central", {0, 0}, std::nullopt,
                             {labelled("A", "Alpha", {250, -100}, std::nullopt, {labelled("A1", "Deeper", {200, 0})}),
                              labelled("B", "Beta", {250, 0}), labelled("D", "Delta", {250, 100})});
    central.fold = folded;
    return {central, labelled("F", "Floating", {-300, -200})};
}

TEST(CanvasViewTest, TopicsAppearOneTurnAfterTheViewIsFirstShown)
{
    CanvasViewHarness harness(documentWith(smallMap()));
    EXPECT_TRUE(harness.view->contentItem()->rootItems().isEmpty());
    EXPECT_TRUE(harness.canvas.items().isEmpty());
    harness.loaded();
    EXPECT_TRUE(harness.view->isContentLoaded());
    // Items are reported depth first: a topic, then its whole subtree, then its next sibling.
    // Later tests index the list by this order.
    EXPECT_EQ(harness.reportedIdentifiers(), (QStringList{"C", "A", "A1", "B", "D", "F"}));
    EXPECT_EQ(harness.canvas.numberOfItems(), 6);
}

TEST(CanvasViewTest, DocumentsWithoutTopicsReportNothing)
{
    // Three ways to have no topics are tried: no contents at all, contents without a list, and an
    // empty list.
    Document noContents = documentWith({});
    noContents.contents.reset();
    Document noList = documentWith({});
    noList.contents->topics.reset();
    for (const Document &document : {noContents, noList, documentWith({})}) {
        CanvasViewHarness harness(document);
        // Attached before loading, so that a report sent while loading would be counted.
        QSignalSpy items(&harness.canvas, &Canvas::itemsChanged);
        harness.loaded();
        EXPECT_TRUE(harness.canvas.items().isEmpty());
        EXPECT_EQ(items.count(), 0);
    }
}

TEST(CanvasViewTest, FoldedTopicReportsItselfAloneAndUnfoldingShowsItsChildrenInOrder)
{
    Topic central = labelled("C", "Central", {0, 0}, std::nullopt,
                             {labelled("A", "Alpha", {250, -100}), labelled("B", "Beta", {250, 0}),
                              labelled("D", "Delta", {250, 100})});
    central.fold = true;
    CanvasViewHarness harness(documentWith({central}));
    harness.loaded();
    EXPECT_EQ(harness.reportedIdentifiers(), QStringList{"C"});
    // Children of a folded topic have no items at all, rather than hidden ones.
    EXPECT_TRUE(harness.item("C")->childTopicItems().isEmpty());

    harness.edit("C", [](Topic &topic) { topic.fold = false; });
    settle();
    EXPECT_EQ(harness.reportedIdentifiers(), (QStringList{"C", "A", "B", "D"}));
    // Children are centred on their parent and moved by their own position.
    const QRectF parent = harness.reportedFrames().value("C").toQRectF();
    const QRectF beta = harness.reportedFrames().value("B").toQRectF();
    EXPECT_EQ(beta.center(), parent.center() + QPointF(250, 0));
}

TEST(CanvasViewTest, FramesAreTheBoxesInSceneCoordinatesAroundTheContentCentre)
{
    CanvasViewHarness harness(documentWith(smallMap()));
    harness.loaded();
    const QSizeF visible = harness.view->viewport()->size();
    // The canvas bounds are the visible area, not the scene, which may be larger.
    EXPECT_EQ(harness.canvas.bounds().size(), visible);
    const QRectF scene = harness.view->sceneRect();
    const QHash<QString, Rect> frames = harness.reportedFrames();
    TopicItem *central = harness.item("C");
    // The layout box is in the item's own coordinates. The central topic is at (0, 0), so moving
    // its box to the scene's centre gives the frame.
    EXPECT_EQ(frames.value("C").toQRectF(), central->topicLayout().box.translated(scene.center()));
    const QRectF floating = frames.value("F").toQRectF();
    EXPECT_EQ(floating.center(), scene.center() + QPointF(-300, -200));
    const QRectF deeper = frames.value("A1").toQRectF();
    EXPECT_EQ(deeper.center(), scene.center() + QPointF(450, -100));
}

TEST(CanvasViewTest, DoublingTheZoomDoublesEveryFrame)
{
    CanvasViewHarness harness(documentWith(smallMap()));
    harness.loaded();
    const QHash<QString, Rect> before = harness.reportedFrames();
    const QList<CanvasItem> itemsBefore = harness.canvas.items();

    Document zoomed = harness.model.document();
    zoomed.viewState->zoomScale = 2;
    harness.model.setDocument(zoomed);
    settle();
    const QHash<QString, Rect> after = harness.reportedFrames();
    // Stops if an item is gone, since value() would give an empty frame for a missing key.
    ASSERT_EQ(after.size(), before.size());
    // Read after the zoom and used for old and new frames alike, which relies on the scene's
    // centre staying where it was.
    const QPointF centre = harness.view->sceneRect().center();
    for (auto it = before.begin(); it != before.end(); ++it) {
        const QRectF old = it.value().toQRectF();
        const QRectF now = after.value(it.key()).toQRectF();
        EXPECT_EQ(now.size(), old.size() * 2) << it.key().toStdString();
        // The distance from the centre doubles as well as the size, so the map grows around its
        // middle.
        EXPECT_EQ(now.center() - centre, (old.center() - centre) * 2) << it.key().toStdString();
    }
    // The topic values are the same.
    for (qsizetype i = 0; i < itemsBefore.size(); ++i)
        EXPECT_EQ(harness.canvas.items().at(i).proxy->topic, itemsBefore.at(i).proxy->topic);
    EXPECT_EQ(harness.view->branchItem()->drawings().first().pen.widthF(), 2);
}

TEST(CanvasViewTest, ChangesReachTheCanvasOncePerTurnAndOnlyWhenTheyDiffer)
{
    CanvasViewHarness harness(documentWith(smallMap()));
    harness.loaded();
    QSignalSpy items(&harness.canvas, &Canvas::itemsChanged);
    // Three edits within one turn, of a label, a position and a note, must lead to a single
    // report.
    harness.edit("B", [](Topic &topic) { topic.label = "Beta, longer"; });
    harness.edit("D", [](Topic &topic) { topic.position = Point{300, 120}; });
    harness.edit("A1", [](Topic &topic) { topic.note = "A note"; });
    EXPECT_EQ(items.count(), 0);
    settle();
    EXPECT_EQ(items.count(), 1);
    // A change that leaves every value and frame as it was reports nothing.
    harness.view->scheduleFrameReport();
    settle();
    EXPECT_EQ(items.count(), 1);
    // The reported proxies carry the new values, the ancestors' included.
    const QList<CanvasItem> reported = harness.canvas.items();
    // Index 3 is B in the depth-first order C, A, A1, B, D, F.
    EXPECT_EQ(reported.at(3).proxy->label(), QString("Beta, longer"));
    // A topic holds its children by value, so an edit of B, D or A1 also changes the value of C,
    // and its proxy must be renewed.
    EXPECT_EQ(reported.at(0).proxy->topic, *harness.binding("C").get());
}

TEST(CanvasViewTest, EditsUpdateTheItemsTheyTouchAndKeepTheOthers)
{
    CanvasViewHarness harness(documentWith(smallMap()));
    harness.loaded();
    // The item pointers are kept in order to compare identity: equal pointers show that an item
    // was updated in place and not built again.
    QHash<QString, TopicItem *> itemsBefore;
    for (const QString &identifier : {"C", "A", "A1", "B", "D", "F"})
        itemsBefore.insert(identifier, harness.item(identifier));
    // An untouched item keeps its value: it is neither told it anew nor laid out again.
    const Topic *untouchedValue = &harness.item("D")->topic();

    harness.edit("B", [](Topic &topic) { topic.label = "Beta, renamed"; });
    settle();
    for (auto it = itemsBefore.begin(); it != itemsBefore.end(); ++it)
        EXPECT_EQ(harness.item(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(&harness.item("D")->topic(), untouchedValue);
    EXPECT_EQ(harness.item("B")->editorLabel(), "Beta, renamed");

    // Undo brings the old value back into the same items.
    harness.model.undoStack()->undo();
    settle();
    EXPECT_EQ(harness.item("B"), itemsBefore.value("B"));
    EXPECT_EQ(harness.item("B")->editorLabel(), "Beta");

    // Reordering roots and removing a child keeps the survivors' items.
    Document document = harness.model.document();
    QList<Topic> &roots = *document.contents->topics;
    // After the swap C is the second root, so roots[1] is C and its child at index 1 is B. D moves
    // from index 2 to 1.
    roots.swapItemsAt(0, 1);
    roots[1].children->removeAt(1);
    harness.model.setDocument(document);
    settle();
    EXPECT_EQ(harness.item("C"), itemsBefore.value("C"));
    EXPECT_EQ(harness.item("D"), itemsBefore.value("D"));
    EXPECT_EQ(harness.item("B"), nullptr);
    EXPECT_EQ(harness.reportedIdentifiers(), (QStringList{"F", "C", "A", "A1", "D"}));
    // The bindings follow the new places.
    EXPECT_EQ(harness.canvas.items().at(4).topic.path().at(1).index, 1);
    // The binding finds its topic by path, so an old path would lead past the end of C's shortened
    // list.
    EXPECT_EQ(harness.canvas.items().at(4).topic.get()->label, QString("Delta"));
}

TEST(CanvasViewTest, BranchesFollowEveryNewItemList)
{
    CanvasViewHarness harness(documentWith(smallMap()));
    harness.loaded();
    // One branch for each child: A, A1, B and D.
    EXPECT_EQ(harness.view->branchItem()->drawings().size(), 4);
    // Folding the central topic takes away all its descendants, and F is a root without children,
    // so no branch is left.
    harness.edit("C", [](Topic &topic) { topic.fold = true; });
    settle();
    EXPECT_TRUE(harness.view->branchItem()->drawings().isEmpty());
}

TEST(CanvasViewTest, SceneIsTheLargerOfTheVisibleAreaAndTheContent)
{
    // Narrower than the map, whose topic centres alone span 750 from F at -300 to A1 at 450. The
    // scene must therefore take the content's width.
    CanvasViewHarness harness(documentWith(smallMap()), QSize(400, 300));
    harness.loaded();
    QSignalSpy contentSize(&harness.canvas, &Canvas::contentSizeChanged);
    // The content size is announced after loading has finished, so the spy can be attached here
    // and still catch it.
    ASSERT_TRUE(contentSize.wait(2000));
    // Gives the scene a turn to follow the new content size.
    settle();
    const QSizeF content = harness.canvas.contentSize();
    const QSizeF visible = harness.view->viewport()->size();
    EXPECT_EQ(content, CanvasSize::contentSize(harness.canvas.items()));
    EXPECT_EQ(harness.view->sceneRect().size(), CanvasSize::idealSize(visible, content));
    EXPECT_GT(harness.view->sceneRect().width(), 400);
}

TEST(CanvasViewTest, BackgroundIsTheThemeColourOverWhite)
{
    Document document = documentWith({});
    Theme theme(QStringLiteral("T"));
    // About half opaque: over white, red and green come to 255 - 128 = 127 and blue stays 255. The
    // tolerance of 2 below allows for rounding in the blend.
    theme.backgroundColor = QColor(0, 0, 255, 128);
    document.theme = theme;
    CanvasViewHarness harness(document, QSize(200, 150));
    harness.loaded();
    const QImage image = harness.view->grab().toImage();
    // The middle of the 200 by 150 view; with no topics, nothing but the background is there.
    const QColor pixel = image.pixelColor(100, 75);
    EXPECT_NEAR(pixel.red(), 127, 2);
    EXPECT_NEAR(pixel.green(), 127, 2);
    EXPECT_EQ(pixel.blue(), 255);

    Document plain = documentWith({});
    CanvasViewHarness white(plain, QSize(200, 150));
    white.loaded();
    EXPECT_EQ(white.view->grab().toImage().pixelColor(100, 75), QColor(Qt::white));
}

TEST(CanvasViewTest, TopicsOutOfViewHaveNoContentsUntilScrolledIntoView)
{
    // 3000 away in a view 400 wide, so the two topics are never visible together.
    Topic farTopic = labelled("F", "Far", {3000, 0});
    // Its image is a part of its own, which goes without contents with it.
    farTopic.imageName = QStringLiteral("star");
    CanvasViewHarness harness(documentWith({labelled("N", "Near", {0, 0}), farTopic}), QSize(400, 300));
    // True only if the item and all its direct parts carry the flag. One part left with contents
    // makes it false.
    const auto withoutContents = [](const QGraphicsItem *item) {
        bool none = item->flags() & QGraphicsItem::ItemHasNoContents;
        for (const QGraphicsItem *part : item->childItems())
            none = none && (part->flags() & QGraphicsItem::ItemHasNoContents);
        return none;
    };
    QSignalSpy contentSize(&harness.canvas, &Canvas::contentSizeChanged);
    harness.loaded();
    ASSERT_TRUE(contentSize.wait(2000));
    settle();
    harness.view->centerOn(harness.item("N"));
    // Forces a paint, so that the states below are read after the view has been drawn at its new
    // place.
    harness.view->grab();
    TopicItem *far = harness.item("F");
    EXPECT_TRUE(harness.item("N")->isOnScreen());
    EXPECT_FALSE(far->isOnScreen());
    // Without a part, the test of the parts would pass with nothing tested.
    ASSERT_FALSE(far->childItems().isEmpty());
    EXPECT_TRUE(withoutContents(far));

    harness.view->centerOn(far);
    const QImage shown = harness.view->grab().toImage();
    EXPECT_TRUE(far->isOnScreen());
    EXPECT_FALSE(far->flags() & QGraphicsItem::ItemHasNoContents);
    for (const QGraphicsItem *part : far->childItems())
        EXPECT_FALSE(part->flags() & QGraphicsItem::ItemHasNoContents);
    EXPECT_FALSE(harness.item("N")->isOnScreen());
    // It is drawn and can be hit again.
    const QPoint centre = harness.view->mapFromScene(far->sceneBoundingRect().center());
    EXPECT_TRUE(harness.view->items(centre).contains(far));
    // The text's rectangle is carried from item to scene to viewport pixels, the coordinates of
    // the grabbed picture.
    const QRect text = harness.view->mapFromScene(far->mapRectToScene(far->topicLayout().text)).boundingRect();
    // One pixel that is not white is enough: the document has no theme colour, so the background
    // is plain white.
    bool inked = false;
    for (int y = text.top(); y <= text.bottom() && !inked; ++y) {
        for (int x = text.left(); x <= text.right() && !inked; ++x)
            inked = shown.pixelColor(x, y) != QColor(Qt::white);
    }
    EXPECT_TRUE(inked);
}

// An open window follows a new application palette or font at once, drawing
// what a window opened after the change draws.
TEST(CanvasViewTest, AnOpenWindowDrawsInTheNewPaletteAndFont)
{
    const QPalette originalPalette = QApplication::palette();
    const QFont originalFont = QApplication::font();
    // Palette and font belong to the whole application and would leak into later tests. The
    // destructor puts them back even when an assertion leaves the test early.
    struct Restore
    {
        QPalette palette;
        QFont font;
        ~Restore()
        {
            QApplication::setPalette(palette);
            QApplication::setFont(font);
        }
    } restore{originalPalette, originalFont};
    const auto grabbed = [](CanvasViewHarness &harness) {
        settle();
        return harness.view->grab().toImage();
    };
    const Document document = documentWith(smallMap());
    CanvasViewHarness open(document, QSize(600, 400));
    open.loaded();
    const QImage before = grabbed(open);

    QPalette red = originalPalette;
    red.setColor(QPalette::Text, Qt::red);
    QApplication::setPalette(red);
    const QImage inRed = grabbed(open);
    EXPECT_TRUE(inRed != before);
    // Opened after the change, it shows what the new palette should look like; the older window
    // must match it pixel for pixel.
    CanvasViewHarness fresh(document, QSize(600, 400));
    fresh.loaded();
    EXPECT_TRUE(inRed == grabbed(fresh));

    // The boxes keep their size until laid out again; the text is drawn in
    // the new font.
    QFont bold = originalFont;
    bold.setWeight(QFont::Black);
    QApplication::setFont(bold);
    // Compared with the picture before, not with a fresh window, whose boxes would be laid out for
    // the new font.
    EXPECT_TRUE(grabbed(open) != inRed);
}

TEST(CanvasViewTest, TopicsWithoutIdentifiersAreShown)
{
    Topic anonymous;
    anonymous.label = "No identifier";
    CanvasViewHarness harness(documentWith({anonymous, labelled("X", "Known", {200, 0})}));
    harness.loaded();
    ASSERT_EQ(harness.canvas.items().size(), 2);
    // With no identifier to look it up by, the topic is reached by its place in the list and
    // through its binding.
    EXPECT_FALSE(harness.canvas.items().at(0).proxy->identifier());
    EXPECT_EQ(harness.canvas.items().at(0).topic.get()->label, QString("No identifier"));
}

TEST(CanvasViewTest, HostileNumbersAreDrawnSafely)
{
    // Neither coordinate is a finite number. The style adds a huge font, a negative border and a
    // width that is no number, and the document a zoom that is none.
    Topic topic = labelled("H", "Hostile", {std::nan(""), std::numeric_limits<double>::infinity()});
    TopicStyle style;
    style.fontSize = 1e12;
    style.borderWidth = -5;
    style.maxLayoutWidth = std::nan("");
    topic.style = style;
    CanvasViewHarness harness(documentWith({topic}, std::nan("")));
    harness.loaded();
    ASSERT_EQ(harness.canvas.items().size(), 1);
    const QRectF frame = harness.canvas.items().first().frame.toQRectF();
    EXPECT_TRUE(std::isfinite(frame.x()) && std::isfinite(frame.width()));
    // A zoom that is not a number is replaced by 1.
    EXPECT_EQ(harness.view->zoom(), 1);
}

// A paint and a hit test pass by a subtree whose bounds miss them; the bounds
// follow a descendant moved or added far away, so it is still drawn and hit.
TEST(CanvasViewTest, ADescendantMovedOrAddedFarAwayIsDrawnAndHit)
{
    Topic grandchild = labelled("G", "Grandchild", {200, 0});
    Topic child = labelled("C", "Child", {250, 0}, std::nullopt, {grandchild});
    Topic root = labelled("R", "Root", {0, 0}, std::nullopt, {child});
    // Two far roots hold the scene open wide enough for the moves.
    CanvasViewHarness harness(
        documentWith({root, labelled("A", "Corner", {-6000, -4000}), labelled("B", "Corner", {6000, 4000})}),
        QSize(400, 300));
    QSignalSpy contentSize(&harness.canvas, &Canvas::contentSizeChanged);
    harness.loaded();
    ASSERT_TRUE(contentSize.wait(2000));
    // Waits until the scene contains the item, since the view cannot centre on a place outside the
    // scene. It then looks for ink within the text and asks the view for the items at the text's
    // centre, so drawing and hit testing are both covered.
    const auto drawnAndHit = [&](const QString &identifier) {
        TopicItem *item = harness.item(identifier);
        // The scene grows to the map once the frames are reported.
        if (!QTest::qWaitFor([&] { return harness.view->sceneRect().contains(item->sceneBoundingRect()); }, 2000))
            return false;
        harness.view->centerOn(item);
        const QImage shot = harness.view->grab().toImage();
        const QRect text = harness.view->mapFromScene(item->mapToScene(item->topicLayout().text)).boundingRect();
        bool inked = false;
        for (int y = text.top(); y <= text.bottom(); ++y) {
            // The text may reach past the edge of the picture, where no pixel may be read, so such
            // points are skipped.
            for (int x = text.left(); x <= text.right(); ++x)
                inked = inked || (shot.rect().contains(x, y) && shot.pixelColor(x, y) != QColor(Qt::white));
        }
        return inked && harness.view->items(text.center()).contains(item);
    };
    EXPECT_TRUE(drawnAndHit("G"));

    // From the root this is (250 + 4000, 3000) = (4250, 3000), still between the two corner topics
    // at 6000 and 4000.
    harness.edit("G", [](Topic &topic) { topic.position = Point{4000, 3000}; });
    EXPECT_TRUE(drawnAndHit("G"));
    EXPECT_TRUE(drawnAndHit("R"));
    // As a drag moves it, straight on the item.
    harness.item("G")->setPos(-4000, 2500);
    // The item was moved without the document, so the bounds must follow the item itself and not
    // only document changes.
    EXPECT_TRUE(drawnAndHit("G"));

    harness.edit("G", [](Topic &topic) {
        // A new item far from its parent G: the bounds of G and of its ancestors must now take it
        // in.
        Topic far = labelled("F", "Far", {-3000, -2500}, QString("G"));
        topic.children = QList<Topic>{far};
    });
    EXPECT_TRUE(drawnAndHit("F"));
    EXPECT_TRUE(drawnAndHit("G"));
}

// The items near a rectangle are found without a walk over the whole map,
// and they are the same that a walk over every item finds.
TEST(CanvasViewTest, TheItemsMeetingARectangleAreThoseAWalkOverAllFinds)
{
    QList<Topic> children;
    // Four children lie 1500 apart at y -2250, -750, 750 and 2250, each with three leaves 80
    // apart. The wide gaps let a rectangle miss whole subtrees.
    for (int i = 0; i < 4; ++i) {
        QList<Topic> grandchildren;
        for (int j = 0; j < 3; ++j)
            grandchildren.append(labelled(QStringLiteral("G%1%2").arg(i).arg(j), "Leaf", {300, (j - 1) * 80.0}));
        children.append(labelled(QStringLiteral("C%1").arg(i), "Child", {400, (i - 1.5) * 1500}, std::nullopt, grandchildren));
    }
    Topic root = labelled("R", "Root", {0, 0}, std::nullopt, children);
    CanvasViewHarness harness(documentWith({root, labelled("F", "Floating", {-900, 900})}), QSize(400, 300));
    QSignalSpy contentSize(&harness.canvas, &Canvas::contentSizeChanged);
    harness.loaded();
    ASSERT_TRUE(contentSize.wait(2000));
    const QRectF map = harness.view->sceneRect();
    // The whole scene, an area starting at its middle, one off to the side and a small corner.
    for (const QRectF &rect : {map, QRectF(map.center(), QSizeF(300, 200)), QRectF(map.center() + QPointF(500, 1400), QSizeF(600, 400)),
                               QRectF(map.topLeft(), QSizeF(50, 50))}) {
        QSet<QString> walked;
        // The slow reference: every item is visited and its scene rectangle tested.
        harness.view->forEachTopicItem([&](TopicItem *item) {
            if (item->sceneBoundingRect().intersects(rect))
                walked.insert(*item->topic().identifier);
        });
        QSet<QString> found;
        harness.view->contentItem()->forEachItemMeeting(rect, [&](TopicItem *item) { found.insert(*item->topic().identifier); });
        // Sets are compared, so neither the order of the visits nor a repeated one matters.
        EXPECT_EQ(found, walked) << rect.x() << ", " << rect.y();
    }
}

} // namespace
} // namespace corvantis
