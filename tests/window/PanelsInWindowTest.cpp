/*
 * Tests the search, settings and outline panels and the colour scheme inside real document
 * windows. The panel tests set a flag on the window's context and look at the panel that appears,
 * then act in the panel and check the canvas or the flag. Control therefore runs both ways, and
 * flag and panel have to agree after either side changes. The colour scheme goes through the
 * stored preference instead, and one test sets nothing at all to see that no dialog opens.
 */
#include "window/WindowTestSupport.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/WindowActions.h"
#include "canvas/view/CanvasView.h"
#include "panels/ColorScheme.h"
#include "panels/OutlineDock.h"
#include "panels/OutlineModel.h"
#include "panels/SearchResultsModel.h"
#include "panels/SearchView.h"
#include "panels/SettingsPage.h"
#include "panels/SettingsRow.h"
#include "panels/SettingsView.h"
#include "platform/ApplicationSettings.h"
#include "platform/widgets/Animations.h"
#include "platform/widgets/FloatingPanel.h"
#include "inspector/controls/DismissButton.h"
#include "window/DocumentSession.h"
#include "window/DocumentWindow.h"
#include "window/PresentationHost.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using Flag = WindowContext::Flag;

class PanelsInWindowTest : public ::testing::Test
{
protected:
    // The tests look at panels right after a flag changes, which an animation still running would
    // upset.
    void SetUp() override { Animations::setEnabled(false); }
    // The scheme applies to the whole application, so a dark one would otherwise last into the
    // next test.
    void TearDown() override { applyColorScheme(QString()); }

    // A row of labelled root topics, wider than the window.
    std::unique_ptr<DocumentWindow> makeWindow(int topics = 0)
    {
        Document document = Document::makeNew();
        for (int i = 0; i < topics; ++i) {
            Topic topic(QStringLiteral("T%1").arg(i));
            topic.label = QStringLiteral("Topic %1").arg(i);
            // Topics stand 260 apart, centred roughly on zero: 12 of them run from -1560 to 1300,
            // far wider than a window of 900.
            topic.position = Point{double(i * 260 - topics * 130), 0};
            document.contents->topics->append(topic);
        }
        auto *session = new DocumentSession(document, QString());
        session->setUntitledName(QStringLiteral("Untitled"));
        return std::make_unique<DocumentWindow>(session, *store.preferences);
    }

    // Belongs to the fixture, so it outlives the windows, which are locals of the tests and work
    // with these preferences.
    testing::TemporaryPreferences store;
};

TEST_F(PanelsInWindowTest, ChoosingASearchResultSelectsWithoutMovingTheCanvas)
{
    auto window = makeWindow(12);
    window->resize(900, 600);
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->canvas()->items().size() == 12; }));
    auto *canvasView = window->findChild<CanvasView *>();
    // Without a scroll range the maximum is 0, a third of it is 0 too, and a canvas that stays put
    // would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvasView->horizontalScrollBar()->maximum() > 0; }));
    canvasView->horizontalScrollBar()->setValue(canvasView->horizontalScrollBar()->maximum() / 3);
    const int scrolled = canvasView->horizontalScrollBar()->value();
    const double zoom = canvasView->zoom();

    window->context()->setFlag(Flag::IsSearchPresented, true);
    auto *search = qobject_cast<SearchView *>(window->searchPanel()->content());
    ASSERT_TRUE(search);
    search->field()->setText("Topic 1");
    // The text matches "Topic 1", "Topic 10" and "Topic 11". The third row is therefore T11, at
    // the far right end of the row of topics.
    ASSERT_EQ(search->model()->rowCount(), 3);
    const QRect last = search->list()->visualRect(search->model()->index(2));
    QTest::mouseClick(search->list()->viewport(), Qt::LeftButton, {}, last.center());
    EXPECT_EQ(window->canvas()->selection(), (QSet<QString>{"T11"}));
    // Gives a delayed scroll the time to happen, so that the check below would notice it.
    QTest::qWait(50);
    // The chosen topic lies far off the view: the canvas was not brought to it
    // (a pixel of rounding comes from the canvas keeping its middle).
    EXPECT_NEAR(canvasView->horizontalScrollBar()->value(), scrolled, 1);
    EXPECT_EQ(canvasView->zoom(), zoom);

    // Closing and opening again starts empty.
    window->context()->setFlag(Flag::IsSearchPresented, false);
    window->context()->setFlag(Flag::IsSearchPresented, true);
    // Fetched again, because the view from before the panel was closed need not be the one it
    // shows now.
    search = qobject_cast<SearchView *>(window->searchPanel()->content());
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->field()->text().isEmpty());
    EXPECT_TRUE(search->showsEmptyState());
}

TEST_F(PanelsInWindowTest, SettingsFlagPresentsTheSettingsAndAPageClosesThem)
{
    auto window = makeWindow();
    window->show();
    window->context()->setFlag(Flag::IsSettingsPresented, true);
    auto *settings = qobject_cast<SettingsView *>(window->presentationHost(Flag::IsSettingsPresented)->dialog());
    ASSERT_TRUE(settings);
    // The default-theme page closes the whole sheet through the flag.
    settings->rows()[0]->click();
    // Searched for within the page that the row has opened, so that a dismiss button elsewhere in
    // the sheet is not taken for it.
    auto *dismiss = settings->currentPage()->findChild<DismissButton *>();
    ASSERT_TRUE(dismiss);
    dismiss->click();
    EXPECT_FALSE(window->context()->flag(Flag::IsSettingsPresented));
    // Checked apart from the flag: clearing the flag must also take the dialog away, and without
    // waiting.
    EXPECT_FALSE(window->presentationHost(Flag::IsSettingsPresented)->dialog());
}

TEST_F(PanelsInWindowTest, NothingOpensByItselfAtStart)
{
    auto window = makeWindow();
    window->show();
    QTest::qWait(50);
    // Goes through the top-level widgets of the whole application, so a dialog that does not
    // belong to this window is found as well. Dialogs that exist but are hidden are allowed.
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible() && qobject_cast<QDialog *>(widget)) << widget->metaObject()->className();
    EXPECT_TRUE(window->actions().action("ReleaseNotesNavigationLink"));
    EXPECT_TRUE(window->actions().action("HelpButton"));
}

TEST_F(PanelsInWindowTest, OutlineDockFollowsTheFlag)
{
    auto window = makeWindow(3);
    window->show();
    auto *dock = window->findChild<OutlineDock *>();
    ASSERT_TRUE(dock);
    EXPECT_FALSE(dock->isVisible());
    window->context()->setFlag(Flag::IsOutlinePresented, true);
    EXPECT_TRUE(dock->isVisible());
    // The three topics are roots without children, so each gives one row.
    EXPECT_EQ(dock->model()->rowCount(), 3);
    // The opposite direction: closing the dock itself has to clear the flag, or the next attempt
    // to set it would change nothing.
    dock->close();
    EXPECT_FALSE(window->context()->flag(Flag::IsOutlinePresented));
}

TEST_F(PanelsInWindowTest, TheAppearanceReachesEveryWindow)
{
    auto first = makeWindow();
    auto second = makeWindow();
    // Two windows exist before the write and the third is made after it, so both a change while
    // running and the start with a stored value are covered.
    ApplicationSettings::write(ApplicationSettings::colorScheme, "dark", *store.preferences);
    QCoreApplication::processEvents();
    // Lightness runs from 0 to 255, so a value under 128 lies in the dark half.
    EXPECT_LT(first->palette().color(QPalette::Window).lightness(), 128);
    EXPECT_LT(second->palette().color(QPalette::Window).lightness(), 128);
    auto third = makeWindow();
    QCoreApplication::processEvents();
    EXPECT_LT(third->palette().color(QPalette::Window).lightness(), 128);
}

} // namespace
} // namespace corvantis
