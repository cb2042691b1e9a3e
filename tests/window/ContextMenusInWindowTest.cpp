/*
 * Opens the context menus of a real document window by mouse and keyboard and checks their rows,
 * their place and what their entries do. The fixture writes a small map to a file, opens it, and
 * waits until the window is active and the topics are on the canvas, because the tests aim at the
 * topics' frames. The menu tests then send the input, wait for the active popup, cast it to the
 * menu class they expect and read it. Results are read back from the canvas selection, the
 * document and the undo stack.
 */
#include "window/WindowTestSupport.h"

#include "canvas/interaction/CanvasContextMenu.h"
#include "canvas/interaction/CanvasItemContextMenu.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/WindowActions.h"
#include "canvas/state/WindowContext.h"
#include "canvas/view/CanvasView.h"
#include "document/DocumentModel.h"
#include "window/DocumentSession.h"
#include "window/DocumentStorage.h"
#include "window/DocumentWindow.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsScene>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using namespace corvantis::testing;

// Compared whole with what rowsOf() reads, so the order of the rows and the place of the dividers
// count too.
const QStringList kCanvasRows = {"Floating Topic", "—", "Cut", "Copy", "Paste", "—", "Zoom In", "Zoom Out",
                                 "Actual Size", "—", "Align Topics", "—", "Resize to Fit Content"};
const QStringList kTopicRows = {"Child Topic", "Sibling Topic", "—", "Cut", "Copy", "Paste", "—",
                                "Copy Style", "Paste Style", "Reset Style", "—", "Delete", "Delete Image",
                                "—", "Edit Title", "—", "Detach Topic", "—", "Fold Topic", "Unfold Topic",
                                "—", "Align Topics", "—", "Resize to Fit Content"};

QStringList rowsOf(const QMenu &menu)
{
    QStringList rows;
    for (const QAction *action : menu.actions())
        rows << (action->isSeparator() ? QStringLiteral("—") : action->text());
    return rows;
}

// Gives the first row with exactly this text, or null; choose() checks for null before it clicks.
QAction *row(const QMenu &menu, const QString &title)
{
    for (QAction *action : menu.actions())
        if (action->text() == title)
            return action;
    return nullptr;
}

// A root with two children, and a floating topic.
Document smallMap()
{
    Document document = Document::makeNew();
    Topic root = topicAt("Root", std::nullopt, {0, 0});
    root.children = QList<Topic>{topicAt("A", "Root", {220, -80}), topicAt("B", "Root", {220, 80})};
    // Root has to come first, as childrenOfRoot() reads the first top-level topic. Root, A, B and
    // F make the four items that the waits below count.
    document.contents->topics = QList<Topic>{root, topicAt("F", std::nullopt, {-300, 200})};
    return document;
}

// Each test gets a newly written file and a window of its own, so changes made through a menu do
// not carry over.
class ContextMenusInWindow : public SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        const QString path = folder.filePath(QStringLiteral("Small.corvantis"));
        ASSERT_TRUE(writeDocumentPackage(smallMap(), path));
        window = scene().openDocument(path);
        ASSERT_TRUE(window);
        // Small enough that the menus open where they are asked to on the
        // test screen; only their heights may make them move up.
        window->resize(700, 560);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Key events depend on the active window and its focus, so both are settled here and not
        // in the tests.
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The canvas items are waited for apart from the window, since being exposed does not mean
        // that the topics are there yet.
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->canvas()->items().size() == 4; }));
        view = window->findChild<CanvasView *>();
        view->setFocus();
    }

    // A test that stops at an assertion can leave its menu open, and an open popup would take the
    // mouse and keys of the next test.
    void TearDown() override
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Searches the canvas items and maps the centre of the frame into the viewport. An unknown
    // identifier marks the test as failed but does not stop it; the click then goes to the null
    // point.
    QPoint viewportPointOf(const QString &identifier) const
    {
        for (const CanvasItem &item : window->canvas()->items())
            if (item.proxy->identifier() == identifier)
                return view->mapFromScene(item.frame.toQRectF().center());
        ADD_FAILURE() << identifier.toStdString();
        return {};
    }
    QRect topicRect(const QString &identifier) const
    {
        // mapFromScene() turns a rectangle into a polygon, hence the bounding rectangle. An
        // unknown identifier gives a null rectangle without a failure.
        for (const CanvasItem &item : window->canvas()->items())
            if (item.proxy->identifier() == identifier)
                return view->mapFromScene(item.frame.toQRectF()).boundingRect();
        return {};
    }
    // Relies on smallMap() having no topic near the top left corner at this window size.
    QPoint emptyPoint() const { return view->viewport()->rect().topLeft() + QPoint(12, 12); }

    // A right-click as the window system delivers it: the press, the menu
    // request that follows it, the release.
    void rightClick(const QPoint &viewportPoint)
    {
        // The click goes to the QWindow and not to the viewport, so that Qt's own window code
        // makes the context menu event from it. The point therefore has to be in window
        // coordinates.
        const QPoint inWindow = view->viewport()->mapTo(window, viewportPoint);
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, inWindow);
    }

    template <typename Menu>
    Menu *openMenu() const
    {
        // The result of the wait can be ignored: with no popup the cast below gives null, as it
        // does for a popup of another class. Asserting the returned menu thus checks its type as
        // well.
        QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000);
        return qobject_cast<Menu *>(QApplication::activePopupWidget());
    }

    // Chooses the row with a click, as a user would.
    static void choose(QMenu &menu, const QString &title)
    {
        // A failed assertion leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        QAction *action = row(menu, title);
        ASSERT_TRUE(action);
        ASSERT_TRUE(QTest::qWaitFor([action] { return action->isEnabled(); }, 1000)) << title.toStdString();
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
    }

    void settle(const QSet<QString> &selection)
    {
        // Sets the selection directly, with no click, and then runs the event loop so that work
        // deferred by the change is done before the next input.
        window->canvas()->setSelection(selection);
        QTest::qWait(400);
    }

    QStringList childrenOfRoot() const
    {
        QStringList names;
        // The list is dereferenced unchecked. A Root left with an empty list is fine, one with no
        // list at all is not.
        for (const Topic &child : *window->session()->model()->document().contents->topics->first().children)
            names << child.id();
        return names;
    }
    // -1 stands for no stored scale and cannot be mistaken for a real one.
    double zoom() const { return window->session()->model()->document().viewState->zoomScale.value_or(-1); }

    DocumentWindow *window = nullptr;
    CanvasView *view = nullptr;
};

TEST_F(ContextMenusInWindow, RightClickOnEmptyCanvasOpensTheCanvasMenuAtThePointer)
{
    settle({"F"});
    rightClick(emptyPoint());
    auto *menu = openMenu<CanvasContextMenu>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(rowsOf(*menu), kCanvasRows);
    EXPECT_EQ(menu->pos(), view->viewport()->mapToGlobal(emptyPoint()));
    // The selection stays: the menu's entries act on it.
    EXPECT_EQ(window->canvas()->selection(), QSet<QString>{"F"});

    // The QPointer turns null when the menu is destroyed, while the plain pointer would dangle. It
    // has to be set before the row is chosen.
    QPointer<QMenu> shown(menu);
    choose(*menu, QStringLiteral("Zoom In"));
    EXPECT_EQ(zoom(), 1.25);
    EXPECT_FALSE(QApplication::activePopupWidget());
    // Built anew for each showing: the menu goes once it closes.
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown.isNull(); }, 1000));
    rightClick(emptyPoint());
    auto *again = openMenu<CanvasContextMenu>();
    ASSERT_TRUE(again);
    EXPECT_EQ(rowsOf(*again), kCanvasRows);
}

// A right-click on a topic selects it unless it is selected; the rows act on
// the selection.
TEST_F(ContextMenusInWindow, RightClickOnATopicOpensTheTopicMenuForTheSelection)
{
    struct Case
    {
        const char *name;
        QSet<QString> before;
        QString clicked;
        QSet<QString> selected;  // once the menu is open
        QStringList childrenAfterDelete;
    };
    // Clicking the unselected A drops F from the selection, so Delete leaves B. Clicking B while A
    // and B are both selected keeps the pair, so Delete leaves Root with no children.
    const Case cases[] = {
        {"unselected", {"F"}, "A", {"A"}, {"B"}},
        {"one of several selected", {"A", "B"}, "B", {"A", "B"}, {}},
    };
    for (const Case &c : cases) {
        settle(c.before);
        rightClick(viewportPointOf(c.clicked));
        auto *menu = openMenu<CanvasItemContextMenu>();
        ASSERT_TRUE(menu) << c.name;
        EXPECT_EQ(rowsOf(*menu), kTopicRows) << c.name;
        EXPECT_EQ(window->canvas()->selection(), c.selected) << c.name;
        choose(*menu, QStringLiteral("Delete"));
        EXPECT_EQ(childrenOfRoot(), c.childrenAfterDelete) << c.name;
        // Brings the deleted topics back, so that the next case starts from the full map.
        window->session()->model()->undoStack()->undo();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->canvas()->items().size() == 4; }));
    }
}

TEST_F(ContextMenusInWindow, EscapeOrAClickOutsideDismissesTheMenu)
{
    rightClick(emptyPoint());
    QMenu *menu = openMenu<QMenu>();
    ASSERT_TRUE(menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 1000));

    rightClick(viewportPointOf("F"));
    menu = openMenu<QMenu>();
    ASSERT_TRUE(menu);
    const QPoint outside = menu->mapFromGlobal(view->viewport()->mapToGlobal(viewportPointOf("Root")));
    // If the menu covered Root, the click below would choose a row instead of dismissing the menu.
    ASSERT_FALSE(menu->rect().contains(outside));
    // Sent to the menu itself, because an open popup receives the mouse input, even for points
    // outside it.
    QTest::mouseClick(menu, Qt::LeftButton, {}, outside);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 1000));
    EXPECT_EQ(childrenOfRoot(), (QStringList{"A", "B"}));
}

// The right button neither drags a topic nor draws a band.
TEST_F(ContextMenusInWindow, ARightPressStartsNoGesture)
{
    settle({"F"});
    const Document before = window->session()->model()->document();
    QWidget *viewport = view->viewport();
    // The same move made with the left button would be a topic drag from the first point and a
    // selection band from the second.
    for (const QPoint &start : {viewportPointOf("A"), emptyPoint()}) {
        QTest::mousePress(viewport, Qt::RightButton, {}, start);
        for (int step = 1; step <= 5; ++step) {
            const QPoint at = start + QPoint(step * 40, step * 30);
            // Built by hand so that the move reports the right button as held. Five steps of (40,
            // 30) end at (200, 150), where the button is released.
            QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::RightButton,
                             Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::RightButton, {}, start + QPoint(200, 150));
        QTest::qWait(50);
    }
    EXPECT_EQ(window->session()->model()->document().contents, before.contents);
    // Checked besides the contents, since a change that was made and then taken back would leave
    // equal contents but a step on the stack.
    EXPECT_EQ(window->session()->model()->undoStack()->count(), 0);
    EXPECT_EQ(window->canvas()->selection(), QSet<QString>{"F"});
}

TEST_F(ContextMenusInWindow, MenuKeyAndShiftF10OpenTheMenuForTheSelection)
{
    // Nothing selected: the canvas menu, over the canvas.
    settle({});
    QTest::keyClick(view, Qt::Key_Menu);
    auto *canvasMenu = openMenu<CanvasContextMenu>();
    ASSERT_TRUE(canvasMenu);
    EXPECT_EQ(rowsOf(*canvasMenu), kCanvasRows);
    // Only x is compared: a tall menu may be moved up to fit the screen.
    EXPECT_NEAR(view->viewport()->mapFromGlobal(canvasMenu->pos()).x(), view->viewport()->rect().center().x(), 2);
    QTest::keyClick(canvasMenu, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 1000));

    // Topics selected: the topic menu at the first of them in view.
    settle({"F", "Root"});
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                                         std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}}) {
        view->setFocus();
        QTest::keyClick(view, key, modifiers);
        auto *topicMenu = openMenu<CanvasItemContextMenu>();
        ASSERT_TRUE(topicMenu) << key;
        EXPECT_EQ(rowsOf(*topicMenu), kTopicRows);
        const QPoint anchor = view->viewport()->mapFromGlobal(topicMenu->pos());
        // The anchor is Root's left edge although F is selected as well.
        EXPECT_NEAR(anchor.x(), topicRect("Root").left(), 2) << key;
        EXPECT_EQ(window->canvas()->selection(), (QSet<QString>{"F", "Root"}));
        QTest::keyClick(topicMenu, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 1000));
    }
    EXPECT_FALSE(QApplication::activePopupWidget());

    // The open label editor keeps the key for its text.
    settle({"A"});
    window->actions().action(QStringLiteral("EditTopicLabelButton"))->trigger();
    // A focus item in the scene shows that the label editor is open; the key sent before that
    // would reach the canvas.
    ASSERT_TRUE(QTest::qWaitFor([this] { return view->scene()->focusItem() != nullptr; }));
    QTest::keyClick(view, Qt::Key_Menu);
    QTest::qWait(50);
    // Another popup, such as a menu of the editor's own, would be allowed here; only the topic
    // menu must stay away.
    EXPECT_FALSE(qobject_cast<CanvasItemContextMenu *>(QApplication::activePopupWidget()));
    // A right-click on another topic selects it, as a press would, and ends
    // the editing.
    rightClick(viewportPointOf("B"));
    ASSERT_TRUE(openMenu<CanvasItemContextMenu>());
    EXPECT_EQ(window->canvas()->selection(), QSet<QString>{"B"});
    EXPECT_FALSE(window->context()->flag(WindowContext::Flag::EditTopicLabel));
}

} // namespace
} // namespace corvantis
