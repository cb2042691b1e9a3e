/*
 * Tests of the zoom commands: the table of zoom factors, the buttons that step through it, the
 * menu that lists it, and the check behind fitting to frames. A button or menu reads the zoom from
 * the document's view state, and triggering it writes a new one through the model as an undo step.
 * The tests keep two values apart: the stored zoom, which may be absent or unusable, and the drawn
 * zoom, from which steps start. Buttons follow the model, so a test can put a new document into
 * the same model to start again.
 */
#include "canvas/state/DocumentZoom.h"
#include "commands/ZoomActualSizeButton.h"
#include "canvas/state/ZoomFactors.h"
#include "commands/ZoomInButton.h"
#include "commands/ZoomOutButton.h"
#include "commands/ZoomPicker.h"
#include "commands/ZoomToFit.h"
#include "canvas/state/WindowActions.h"

#include <QAction>
#include <QUndoStack>
#include "document/DocumentModel.h"

#include "canvas/state/CanvasItemBuilders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corvantis;

namespace {

// Gives three starting states: a stored zoom, a view state without a zoom (nullopt), and no view
// state when withViewState is false, where zoom is ignored. The scroll position 12, 34 is there to
// be recognised after zooming.
Document documentAtZoom(std::optional<double> zoom, bool withViewState = true)
{
    Document document;
    if (withViewState)
        document.viewState = ViewState{zoom, Point{12, 34}};
    return document;
}

std::optional<double> zoomOf(const DocumentModel &model)
{
    return storedZoomScale(model.document());
}

} // namespace

TEST(ZoomFactors, TableAndLimits)
{
    EXPECT_EQ(zoomFactors(), (QList<double>{0.1, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 3, 4, 5, 6}));
    EXPECT_EQ(defaultZoomFactor, 1.0);
    EXPECT_EQ(clampedZoomFactor(9), 6);
    EXPECT_EQ(clampedZoomFactor(0.05), 0.1);
    EXPECT_EQ(clampedZoomFactor(2.7), 2.7);
    // Infinity clamps like a large number, but NaN has no place in the order and falls back to the
    // default factor.
    EXPECT_EQ(clampedZoomFactor(std::numeric_limits<double>::infinity()), 6);
    EXPECT_EQ(clampedZoomFactor(std::nan("")), 1);
}

TEST(ZoomFactors, StepsFromAndBetweenEntries)
{
    // The larger step is the first entry above the zoom and the smaller one the last entry below
    // it, compared strictly: 1 gives 1.25 and 0.75, and 1.37 gives 1.5 and 1.25. Outside the table
    // only the way back exists, so 7 steps down to 6. NaN is neither above nor below an entry and
    // has no step.
    struct Case { double zoom; std::optional<double> larger, smaller; };
    const Case cases[] = {
        {1, 1.25, 0.75},
        {0.1, 0.25, std::nullopt},
        {6, std::nullopt, 5},
        // Left between entries by a pinch: the neighbouring entries.
        {1.37, 1.5, 1.25},
        {0.1000000001, 0.25, 0.1},
        {7, std::nullopt, 6},
        {0.01, 0.1, std::nullopt},
        {std::nan(""), std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(nextLargerZoomFactor(c.zoom), c.larger) << c.zoom;
        EXPECT_EQ(nextSmallerZoomFactor(c.zoom), c.smaller) << c.zoom;
    }
}

TEST(ZoomButtons, ZoomInWalksUpTheTableAndStopsAtTheEnd)
{
    DocumentModel model(documentAtZoom(1));
    ZoomInButton zoomIn(&model);
    ZoomActualSizeButton actualSize(&model);
    EXPECT_FALSE(actualSize.action()->isEnabled());

    QList<double> reached;
    // The bound of 20 stops the loop if the button fails to disable itself; the table needs seven
    // steps from 1 to 6.
    while (zoomIn.action()->isEnabled() && reached.size() < 20) {
        zoomIn.action()->trigger();
        reached.append(*zoomOf(model));
    }
    EXPECT_EQ(reached, (QList<double>{1.25, 1.5, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(actualSize.action()->isEnabled());
    // The scroll position is left alone.
    EXPECT_EQ(model.document().viewState->scrollPosition, (Point{12, 34}));

    actualSize.action()->trigger();
    EXPECT_EQ(zoomOf(model), 1.0);
    EXPECT_FALSE(actualSize.action()->isEnabled());
    // Every step is one undo step.
    EXPECT_EQ(model.undoStack()->count(), 8);
}

TEST(ZoomButtons, ZoomOutWalksDownAndDisablesAtTheFirstEntry)
{
    DocumentModel model(documentAtZoom(0.5));
    ZoomOutButton zoomOut(&model);
    zoomOut.action()->trigger();
    EXPECT_EQ(zoomOf(model), 0.25);
    zoomOut.action()->trigger();
    EXPECT_EQ(zoomOf(model), 0.1);
    EXPECT_FALSE(zoomOut.action()->isEnabled());

    DocumentModel top(documentAtZoom(6));
    ZoomOutButton fromTop(&top);
    fromTop.action()->trigger();
    EXPECT_EQ(zoomOf(top), 5.0);
}

TEST(ZoomButtons, ZoomBetweenEntriesStepsToTheNeighbours)
{
    DocumentModel model(documentAtZoom(1.37));
    ZoomInButton zoomIn(&model);
    ZoomOutButton zoomOut(&model);
    EXPECT_TRUE(zoomIn.action()->isEnabled());
    EXPECT_TRUE(zoomOut.action()->isEnabled());
    zoomIn.action()->trigger();
    EXPECT_EQ(zoomOf(model), 1.5);

    model.setDocument(documentAtZoom(1.37));
    zoomOut.action()->trigger();
    EXPECT_EQ(zoomOf(model), 1.25);

    // Compared exactly: just above the first entry still steps down.
    model.setDocument(documentAtZoom(0.1000000001));
    EXPECT_TRUE(zoomOut.action()->isEnabled());
    zoomOut.action()->trigger();
    EXPECT_EQ(zoomOf(model), 0.1);

    // Beyond the table (a stored document may hold anything).
    model.setDocument(documentAtZoom(9));
    EXPECT_FALSE(zoomIn.action()->isEnabled());
    // The step down from 9 goes to the largest entry, 6, and not past it to 5.
    zoomOut.action()->trigger();
    EXPECT_EQ(zoomOf(model), 6.0);
}

TEST(ZoomButtons, MissingZoomCountsAsActualSize)
{
    // What the canvas draws: an absent zoom is 1, so the steps start there.
    DocumentModel noZoom(documentAtZoom(std::nullopt));
    ZoomInButton zoomIn(&noZoom);
    ZoomOutButton zoomOut(&noZoom);
    ZoomActualSizeButton actualSize(&noZoom);
    EXPECT_TRUE(zoomIn.action()->isEnabled());
    EXPECT_FALSE(actualSize.action()->isEnabled());
    zoomIn.action()->trigger();
    EXPECT_EQ(zoomOf(noZoom), 1.25);
    // Without this reset the step out would start from 1.25 and give 1 instead of 0.75.
    noZoom.setDocument(documentAtZoom(std::nullopt));
    zoomOut.action()->trigger();
    EXPECT_EQ(zoomOf(noZoom), 0.75);
}

TEST(ZoomButtons, WithoutViewStateOrDocumentEveryStepIsDisabled)
{
    DocumentModel noViewState(documentAtZoom(std::nullopt, false));
    ZoomInButton zoomIn(&noViewState);
    ZoomOutButton zoomOut(&noViewState);
    ZoomActualSizeButton actualSize(&noViewState);
    for (ZoomButton *button : std::initializer_list<ZoomButton *>{&zoomIn, &zoomOut, &actualSize}) {
        EXPECT_FALSE(button->action()->isEnabled());
        // Triggering a disabled action must have no effect; in particular it must not create a
        // view state to hold a zoom.
        button->action()->trigger();
    }
    EXPECT_FALSE(noViewState.document().viewState.has_value());
    EXPECT_EQ(noViewState.undoStack()->count(), 0);

    ZoomInButton detached(nullptr);
    EXPECT_FALSE(detached.action()->isEnabled());
    // With no model there is nothing to compare; this step passes by not crashing.
    detached.action()->trigger();
}

TEST(ZoomButtons, HostileStoredZoomsStepFromWhatTheCanvasDraws)
{
    const double inf = std::numeric_limits<double>::infinity();
    // An absent afterIn stands for a disabled button. In the last row the canvas draws 1e300 at
    // 100, still above the table's 6, so there is no step in and the step out goes to 6.
    struct Case { double stored; std::optional<double> afterIn, afterOut; };
    // Not drawable (NaN, infinities, 0, negative) is drawn at 1; a huge zoom
    // is drawn at the canvas's largest.
    const Case cases[] = {
        {std::nan(""), 1.25, 0.75}, {inf, 1.25, 0.75}, {-inf, 1.25, 0.75},
        {0, 1.25, 0.75},            {-5, 1.25, 0.75},  {1e300, std::nullopt, 6},
    };
    for (const Case &c : cases) {
        DocumentModel model(documentAtZoom(c.stored));
        ZoomInButton zoomIn(&model);
        ZoomOutButton zoomOut(&model);
        EXPECT_EQ(zoomIn.action()->isEnabled(), c.afterIn.has_value()) << c.stored;
        zoomIn.action()->trigger();
        if (c.afterIn)
            EXPECT_EQ(zoomOf(model), c.afterIn) << c.stored;
        model.setDocument(documentAtZoom(c.stored));
        zoomOut.action()->trigger();
        EXPECT_EQ(zoomOf(model), c.afterOut) << c.stored;
    }
}

TEST(ZoomButtons, TitlesAndHelp)
{
    DocumentModel model(documentAtZoom(1));
    ZoomInButton zoomIn(&model);
    ZoomOutButton zoomOut(&model);
    ZoomActualSizeButton actualSize(&model);
    EXPECT_EQ(zoomIn.action()->text(), "Zoom In");
    EXPECT_EQ(zoomOut.action()->text(), "Zoom Out");
    EXPECT_EQ(actualSize.action()->text(), "Actual Size");
    EXPECT_EQ(actualSize.action()->toolTip(), "Actual Size");
    EXPECT_TRUE(zoomIn.action()->icon().isNull());
}

TEST(ZoomPicker, TitleIsTheDrawnZoomCutToAWholePercent)
{
    // The percentage is cut, not rounded: 0.29 times 100 comes out just below 29 in binary
    // floating point, so it reads 28%.
    const std::pair<double, const char *> cases[] = {
        {0.29, "28%"}, {1.37, "137%"}, {1, "100%"}, {0.1, "10%"}, {6, "600%"},
        // What the canvas draws for zooms it cannot draw as stored.
        {std::nan(""), "100%"}, {std::numeric_limits<double>::infinity(), "100%"}, {0, "100%"}, {-5, "100%"},
        {1e300, "10000%"},
    };
    for (const auto &[zoom, text] : cases)
        EXPECT_EQ(zoomPercentageText(zoom), QString::fromLatin1(text)) << zoom;
}

TEST(ZoomPicker, ChecksTheRowOfAnExactZoomOnly)
{
    WindowActions actions;
    const auto checkedRows = [](const QMenu &picker) {
        QStringList rows;
        for (const QAction *row : picker.actions())
            if (row->isChecked())
                rows << row->text();
        return rows;
    };
    // An empty checked list is expected when the drawn zoom is no table entry. An absent or NaN
    // zoom is drawn at 1 and so checks the 100% row.
    struct Case { std::optional<double> stored; const char *title; QStringList checked; };
    const Case cases[] = {
        {0.29, "28%", {}}, {1.37, "137%", {}}, {std::nan(""), "100%", {"100%"}},
        {1e300, "10000%", {}}, {std::nullopt, "100%", {"100%"}}, {1.25, "125%", {"125%"}},
    };
    for (const Case &c : cases) {
        DocumentModel model(documentAtZoom(c.stored));
        ZoomPicker picker(&model, actions);
        EXPECT_EQ(picker.title(), QString::fromLatin1(c.title));
        EXPECT_EQ(checkedRows(picker), c.checked) << c.title;
        EXPECT_TRUE(picker.isEnabled());
    }

    DocumentModel model(documentAtZoom(1.37));
    ZoomPicker picker(&model, actions);
    // Twelve rows, a divider, the two fit entries.
    ASSERT_EQ(picker.actions().size(), 15);
    EXPECT_TRUE(picker.actions()[12]->isSeparator());
    EXPECT_EQ(picker.actions()[13]->text(), "ZoomToSelectionButton");
    // Row 6 is 1.5, counting from 0.1 at row 0.
    picker.actions()[6]->trigger();
    EXPECT_EQ(zoomOf(model), 1.5);
    EXPECT_EQ(picker.title(), "150%");
    EXPECT_EQ(checkedRows(picker), QStringList{"150%"});
    // Picking the zoom shown again is no step.
    picker.actions()[6]->trigger();
    EXPECT_EQ(model.undoStack()->count(), 1);
    // In Qt, triggering a checkable action outside an exclusive group flips its mark, and an
    // unchanged zoom brings no document change to set it right, so the mark is looked at again
    // here.
    EXPECT_EQ(checkedRows(picker), QStringList{"150%"});
}

TEST(ZoomPicker, DisabledWithoutDocumentOrViewState)
{
    WindowActions actions;
    ZoomPicker detached(nullptr, actions);
    EXPECT_FALSE(detached.isEnabled());
    EXPECT_EQ(detached.title(), "100%");

    DocumentModel noViewState(documentAtZoom(std::nullopt, false));
    ZoomPicker picker(&noViewState, actions);
    EXPECT_FALSE(picker.isEnabled());
    // Row 7 stands for 2, a zoom the document has no view state to hold; picking it must not make
    // one.
    picker.actions()[7]->trigger();
    EXPECT_FALSE(noViewState.document().viewState.has_value());
}

// The enabled state of the zoom-to-frame buttons asks the quick check; it
// must agree with the union the buttons then fit.
TEST(ZoomToFit, QuickExtentCheckAgreesWithTheUnion)
{
    using corvantis::testing::frame;
    // The namespace is spelled out because a bare testing here could also mean GoogleTest's own.
    const auto item = [](const QString &identifier, const Rect &at) {
        return corvantis::testing::makeItem({identifier, std::nullopt, at});
    };
    const QSet<QString> onlyB{QStringLiteral("b")};
    // A null only lets every item count; otherwise just the identifiers in the set do. Extent
    // means a width or a height above zero: points at 5, 5 and 5, 9 span 0 by 4 and have it, while
    // two points at 5, 5 do not.
    struct Case
    {
        const char *name;
        QList<CanvasItem> items;
        const QSet<QString> *only;
        bool expected;
    };
    const QList<Case> cases{
        {"no items", {}, nullptr, false},
        {"one point", {item("a", frame(5, 5, 0, 0))}, nullptr, false},
        {"two points together", {item("a", frame(5, 5, 0, 0)), item("b", frame(5, 5, 0, 0))}, nullptr, false},
        {"two points apart", {item("a", frame(5, 5, 0, 0)), item("b", frame(5, 9, 0, 0))}, nullptr, true},
        {"a flat frame", {item("a", frame(5, 5, 10, 0))}, nullptr, true},
        {"a later sized frame", {item("a", frame(5, 5, 0, 0)), item("b", frame(5, 5, 0, 3))}, nullptr, true},
        {"only a point counts", {item("a", frame(0, 0, 10, 10)), item("b", frame(5, 5, 0, 0))}, &onlyB, false},
        {"none counts", {item("a", frame(0, 0, 10, 10))}, &onlyB, false},
    };
    for (const Case &c : cases) {
        const QRectF united = unionOfFrames(c.items, c.only);
        EXPECT_EQ(united.width() > 0 || united.height() > 0, c.expected) << c.name;
        EXPECT_EQ(framesHaveExtent(c.items, c.only), c.expected) << c.name;
    }
}
