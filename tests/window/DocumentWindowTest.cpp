/*
 * Drives whole document windows through their context flags, actions and size, and checks which
 * panels and dialogs follow. A flag set on the window's context shows or hides a panel or opens a
 * dialog, and closing such a dialog clears its flag again. Size classes together with the
 * inspector and search flags decide whether the action bar is shown; that rule and the size limits
 * are also tested without a window. Windows made in one test share one preference store, through
 * which panel state passes from an earlier window to a later one.
 */
#include "window/WindowTestSupport.h"

#include "canvas/state/Canvas.h"
#include "canvas/interaction/CanvasInteraction.h"
#include "canvas/interaction/CanvasItemSelection.h"
#include "canvas/view/CanvasContentItem.h"
#include "canvas/view/CanvasView.h"
#include "platform/ApplicationSettings.h"
#include "platform/widgets/Animations.h"
#include "platform/widgets/FloatingPanel.h"
#include "window/DocumentSession.h"
#include "inspector/InspectorView.h"
#include "window/DocumentWindow.h"
#include "window/PresentationHost.h"
#include "window/SizeClasses.h"
#include "canvas/state/WindowActions.h"

#include <QAction>
#include <QDialog>
#include <QGraphicsRectItem>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using Flag = WindowContext::Flag;
using testing::TemporaryPreferences;

class DocumentWindowTest : public ::testing::Test
{
protected:
    // With animations off, a test can check a panel straight after changing its flag, without
    // waiting for it to slide.
    void SetUp() override { Animations::setEnabled(false); }

    std::unique_ptr<DocumentWindow> makeWindow()
    {
        // The fixture keeps no pointer to the session and does not delete it; tests reach it
        // through the window.
        auto *session = new DocumentSession(Document::makeNew(), QString());
        session->setUntitledName(QStringLiteral("Untitled"));
        return std::make_unique<DocumentWindow>(session, *store.preferences);
    }

    // Each test gets a new fixture and so a new store. As a fixture member it outlives the windows
    // a test holds in local variables.
    TemporaryPreferences store;
};

// One row of the table: the size classes and open panels that go in, and whether the action bar
// should be shown. An empty size class is one that is not known.
struct ActionBarCase
{
    std::optional<SizeClass> horizontal;
    std::optional<SizeClass> vertical;
    bool inspector;
    bool search;
    bool shown;
};

TEST(ActionBarVisibility, ShowsWhenRegularBothWaysOrNoPanelCoversIt)
{
    constexpr auto regular = SizeClass::regular;
    constexpr auto compact = SizeClass::compact;
    // The rows follow one rule: the bar is shown if both classes are regular, or if neither panel
    // is open. Compact by regular with the inspector open fails both halves, so it is hidden;
    // compact both ways with no panel passes the second. An unknown class counts as not regular.
    const ActionBarCase cases[] = {
        {regular, regular, false, false, true}, {regular, regular, true, false, true},
        {regular, regular, false, true, true},  {regular, regular, true, true, true},
        {compact, regular, false, false, true}, {compact, regular, true, false, false},
        {compact, regular, false, true, false}, {regular, compact, true, true, false},
        {compact, compact, false, false, true}, {compact, compact, true, false, false},
        {std::nullopt, regular, false, false, true}, {std::nullopt, regular, true, false, false},
        {regular, std::nullopt, false, true, false},
    };
    for (const ActionBarCase &c : cases) {
        // In a failure message, 9 stands for an empty size class; it is used for printing alone.
        EXPECT_EQ(isActionBarShown(SizeClasses{c.horizontal, c.vertical}, c.inspector, c.search), c.shown)
            << int(c.horizontal.value_or(SizeClass(9))) << int(c.vertical.value_or(SizeClass(9))) << c.inspector
            << c.search;
    }
}

TEST(SizeClassesOf, CompactBelowSevenHundredWideOrFiveHundredHigh)
{
    // The limits themselves count as regular. One pixel less turns its own direction compact and
    // leaves the other as it was.
    EXPECT_EQ(sizeClassesOf(QSize(700, 500)), (SizeClasses{SizeClass::regular, SizeClass::regular}));
    EXPECT_EQ(sizeClassesOf(QSize(699, 500)), (SizeClasses{SizeClass::compact, SizeClass::regular}));
    EXPECT_EQ(sizeClassesOf(QSize(700, 499)), (SizeClasses{SizeClass::regular, SizeClass::compact}));
}

TEST_F(DocumentWindowTest, TheInspectorPanelHoldsTheInspector)
{
    auto window = makeWindow();
    window->context()->setFlag(Flag::IsInspectorPresented, true);
    // The cast gives null both for a missing content and for a widget of another type, so one
    // check covers both.
    EXPECT_NE(qobject_cast<InspectorView *>(window->inspectorPanel()->content()), nullptr);
}

TEST_F(DocumentWindowTest, ActionBarGivesWayToPanelsInACompactWindow)
{
    auto window = makeWindow();
    // Fixed classes take the place of those from the window's size, so this test need not show or
    // resize the window.
    window->setFixedSizeClasses(SizeClasses{SizeClass::compact, SizeClass::regular});
    WindowContext &context = *window->context();
    EXPECT_TRUE(window->actionBarPanel()->isPresented());

    context.setFlag(Flag::IsInspectorPresented, true);
    EXPECT_TRUE(window->inspectorPanel()->isPresented());
    EXPECT_FALSE(window->actionBarPanel()->isPresented());
    // Search opens before the inspector closes, so there is no moment without a panel. The bar
    // must stay hidden for search alone and return when that closes as well.
    context.setFlag(Flag::IsSearchPresented, true);
    context.setFlag(Flag::IsInspectorPresented, false);
    EXPECT_FALSE(window->actionBarPanel()->isPresented());
    context.setFlag(Flag::IsSearchPresented, false);
    EXPECT_TRUE(window->actionBarPanel()->isPresented());

    // With both directions regular, the same two panels no longer push the bar away.
    window->setFixedSizeClasses(SizeClasses{SizeClass::regular, SizeClass::regular});
    context.setFlag(Flag::IsSearchPresented, true);
    context.setFlag(Flag::IsInspectorPresented, true);
    EXPECT_TRUE(window->actionBarPanel()->isPresented());
}

TEST_F(DocumentWindowTest, ActionBarStaysAboveTheInspectorAboveTheSearchPanel)
{
    auto window = makeWindow();
    window->setFixedSizeClasses(SizeClasses{SizeClass::regular, SizeClass::regular});
    window->context()->setFlag(Flag::IsInspectorPresented, true);
    window->context()->setFlag(Flag::IsSearchPresented, true);
    // Qt paints later children above earlier ones, so the position in this list is the stacking
    // order. Search is opened last yet must lie lowest, so the order of opening must not decide.
    const QObjectList order = window->centralWidget()->children();
    const auto place = [&](QObject *panel) { return order.indexOf(panel); };
    EXPECT_LT(place(window->searchPanel()), place(window->inspectorPanel()));
    EXPECT_LT(place(window->inspectorPanel()), place(window->actionBarPanel()));
}

TEST_F(DocumentWindowTest, WindowSizeDecidesTheSizeClasses)
{
    auto window = makeWindow();
    window->context()->setFlag(Flag::IsInspectorPresented, true);
    // Qt holds back resize events while a widget is hidden, so the window is shown before its size
    // is changed.
    window->show();
    window->resize(1000, 700);
    EXPECT_TRUE(window->actionBarPanel()->isPresented());
    // 600 is under the limit of 700, so the width turns compact while the height of 700 stays
    // regular. The open inspector then hides the bar.
    window->resize(600, 700);
    EXPECT_EQ(window->sizeClasses().horizontal, SizeClass::compact);
    EXPECT_FALSE(window->actionBarPanel()->isPresented());
}

TEST_F(DocumentWindowTest, ActionBarHoldsTheTopicCommandsOfTheWindow)
{
    auto window = makeWindow();
    QWidget *bar = window->actionBarPanel()->content();
    ASSERT_TRUE(bar);
    QStringList shown;
    for (const QToolButton *button : bar->findChildren<QToolButton *>()) {
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        shown.append(button->defaultAction()->text());
    }
    const WindowActions &actions = window->actions();
    QStringList expected;
    // A name without an action is skipped here, so the count below is needed: otherwise a command
    // missing from both lists would go unnoticed.
    for (const char *name : {"AddChildTopicButton", "AddSiblingTopicButton", "NoteEditorButton", "LinkEditorButton",
                             "EditTopicLabelButton"})
        if (QAction *action = actions.action(QString::fromLatin1(name)))
            expected.append(action->text());
    // The note and link editors' buttons are among them.
    EXPECT_EQ(expected.size(), 5);
    // Comparing the lists checks the order of the buttons as well as their presence.
    EXPECT_EQ(shown, expected);
    // Nothing is selected yet: every command waits for a selection.
    for (const QToolButton *button : bar->findChildren<QToolButton *>())
        EXPECT_FALSE(button->isEnabled()) << button->defaultAction()->text().toStdString();
}

TEST_F(DocumentWindowTest, CanvasCarriesItsInteractionAndPressSelection)
{
    auto window = makeWindow();
    auto *view = window->findChild<CanvasView *>();
    ASSERT_TRUE(view);
    // Both objects must be direct children of the view; one deeper in its tree does not count.
    EXPECT_TRUE(view->findChild<CanvasInteraction *>(QString(), Qt::FindDirectChildrenOnly));
    EXPECT_TRUE(view->findChild<CanvasItemSelection *>(QString(), Qt::FindDirectChildrenOnly));
}

// Counts the window deactivations that reach it inside the scene.
class DeactivationProbe : public QGraphicsRectItem
{
public:
    DeactivationProbe(QGraphicsItem *parent, int &deactivations) : QGraphicsRectItem(parent), m_deactivations(deactivations) {}

protected:
    bool sceneEvent(QEvent *event) override
    {
        // The comparison adds 1 for a deactivation and 0 for other events, which still go on to
        // the base class.
        m_deactivations += event->type() == QEvent::WindowDeactivate;
        return QGraphicsRectItem::sceneEvent(event);
    }

private:
    // The counter belongs to the test, so it can be read after the probe is destroyed with its
    // scene. It must outlive the probe.
    int &m_deactivations;
};

TEST_F(DocumentWindowTest, ClosingTellsNoItemOfTheWindowGoingInactive)
{
    auto window = makeWindow();
    window->show();
    window->activateWindow();
    // A window that was never active has nothing to lose on closing, and the count of zero would
    // then prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto *view = window->findChild<CanvasView *>();
    int deactivations = 0;
    // The content item owns the probe as its child and deletes it.
    new DeactivationProbe(view->contentItem(), deactivations);

    // The window deletes itself after closing, so the unique pointer must give it up first. The
    // QPointer turns null once it is gone.
    QPointer<DocumentWindow> closing(window.release());
    ASSERT_TRUE(closing->close());
    // No event loop runs here to carry out the deferred deletion, so it is delivered by hand. The
    // count is then read after the whole teardown, not just after the close.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(deactivations, 0);
}

TEST_F(DocumentWindowTest, NewWindowOpensWithTheLastWrittenPanelState)
{
    auto first = makeWindow();
    EXPECT_FALSE(first->inspectorPanel()->isPresented());
    first->context()->setFlag(Flag::IsInspectorPresented, true);
    first->context()->setInspectorSelectedTabIndex(1);

    // Made after the changes, from the same store, so it starts with the inspector open on tab 1.
    auto second = makeWindow();
    EXPECT_TRUE(second->context()->flag(Flag::IsInspectorPresented));
    EXPECT_TRUE(second->inspectorPanel()->isPresented());
    EXPECT_EQ(second->context()->inspectorSelectedTabIndex(), 1);
    EXPECT_FALSE(second->context()->flag(Flag::IsSearchPresented));

    // Each window keeps its own flags; the store follows the last change.
    second->context()->setFlag(Flag::IsInspectorPresented, false);
    EXPECT_TRUE(first->context()->flag(Flag::IsInspectorPresented));
    EXPECT_EQ(store.preferences->boolean(ApplicationSettings::isInspectorPresented.key), false);
    // The first window still shows its inspector, but the second one wrote last, so a third window
    // starts without it.
    EXPECT_FALSE(makeWindow()->context()->flag(Flag::IsInspectorPresented));
}

TEST_F(DocumentWindowTest, TitleNamesTheDocumentAndMarksUnsavedChanges)
{
    auto window = makeWindow();
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as written, so the
    // mark itself is checked through isWindowModified().
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled[*]"));
    EXPECT_FALSE(window->isWindowModified());

    // The edit is made on a copy and handed back whole; the model records it as a step that undo
    // can take back.
    Document edited = window->session()->model()->document();
    edited.viewState->zoomScale = 2.0;
    window->session()->model()->setDocument(edited);
    EXPECT_TRUE(window->isWindowModified());

    // Undo leads back to the unedited state, so the window counts as unmodified again, and redo
    // leaves that state once more.
    window->actions().action(WindowActions::undo)->trigger();
    EXPECT_FALSE(window->isWindowModified());
    window->actions().action(WindowActions::redo)->trigger();
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->actions().action(WindowActions::undo)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(window->actions().action(WindowActions::redo)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
}

TEST_F(DocumentWindowTest, FilesTheExchangeCommandsAndExportsOnItsFlags)
{
    auto window = makeWindow();
    for (const char *name : {"TextExportButton", "OPMLExportButton", "TextImportButton", "OPMLImportButton",
                             "ImageExportButton", "PrintButton", "CopyTextButton", "CopyImageButton"})
        EXPECT_TRUE(window->actions().action(QString::fromLatin1(name))) << name;
    // The exporter asks where to write; closing its dialog clears the flag.
    window->context()->setFlag(Flag::IsExportAsTextPresented, true);
    // The dialog is looked for as soon as the flag is set, so presenting it must not block: a
    // dialog run in its own event loop would hold the test up before this line.
    auto *dialog = window->findChild<QDialog *>();
    ASSERT_TRUE(dialog);
    // Window modality blocks this document's window and leaves other windows usable.
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    dialog->reject();
    EXPECT_FALSE(window->context()->flag(Flag::IsExportAsTextPresented));
}

TEST_F(DocumentWindowTest, SheetHostsFollowTheirFlags)
{
    auto window = makeWindow();
    WindowContext &context = *window->context();
    for (Flag flag : {Flag::IsThemePickerPresented, Flag::IsSettingsPresented, Flag::IsImagePickerPresented})
        ASSERT_TRUE(window->presentationHost(flag)) << int(flag);

    PresentationHost *host = window->presentationHost(Flag::IsThemePickerPresented);
    // An empty dialog stands in for the theme picker. It must be installed before the flag is set,
    // since setting the flag creates the dialog.
    host->setDialogMaker([](WindowContext &, QWidget *parent) { return new QDialog(parent); });
    context.setFlag(Flag::IsThemePickerPresented, true);
    ASSERT_TRUE(host->dialog());
    EXPECT_EQ(host->dialog()->windowModality(), Qt::WindowModal);
    // Closing the sheet clears the flag.
    host->dialog()->reject();
    EXPECT_FALSE(context.flag(Flag::IsThemePickerPresented));
    EXPECT_FALSE(host->dialog());

    // Clearing the flag closes the sheet.
    context.setFlag(Flag::IsThemePickerPresented, true);
    // The host may drop its dialog when the flag clears, so the test keeps its own guarded pointer
    // to look at the sheet afterwards.
    QPointer<QDialog> sheet = host->dialog();
    ASSERT_TRUE(sheet);
    context.setFlag(Flag::IsThemePickerPresented, false);
    EXPECT_FALSE(sheet->isVisible());
    // Deleting the sheet also discards events still posted to it, a deferred deletion included, so
    // it is not deleted twice.
    delete sheet.data();

    // The image importer is a dialog too.
    context.setFlag(Flag::IsImagePickerPresented, true);
    // No dialog maker was installed for this flag, so this opens the host's own dialog.
    ASSERT_TRUE(window->presentationHost(Flag::IsImagePickerPresented)->dialog());
    window->presentationHost(Flag::IsImagePickerPresented)->dialog()->reject();
    EXPECT_FALSE(context.flag(Flag::IsImagePickerPresented));
}

} // namespace
} // namespace corvantis
