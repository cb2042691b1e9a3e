/*
 * Drives the settings dialog, its pages and the theme choice through their widgets: a test clicks
 * rows and buttons, then reads the navigation depth, the visibility and the stored preferences.
 * Tests with the fixture work on a preferences store that is built anew for each of them. The test
 * of the general page also goes through the shared ThemeController, whose results arrive later, so
 * it waits on a condition before it reads the combo box or the saved theme. Small helpers build
 * the bundle texts, row titles and themes that the expectations compare.
 */
#include "inspector/controls/DismissButton.h"
#include "panels/ReleaseNotesNavigationLink.h"
#include "panels/ReleaseNotesView.h"
#include "panels/SettingsAboutView.h"
#include "panels/SettingsGeneralView.h"
#include "panels/SettingsPage.h"
#include "panels/SettingsRow.h"
#include "panels/SettingsView.h"
#include "platform/ApplicationSettings.h"
#include "themes/ApplicationTheme.h"
#include "themes/ThemeController.h"
#include "themes/picker/ThemeOptions.h"
#include "window/WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using testing::TemporaryPreferences;

// Sets only the three texts behind the version line; the other fields keep the defaults of
// BundleInfo. Passing nullopt stands for an entry that is absent.
BundleInfo bundle(std::optional<QString> name, std::optional<QString> version, std::optional<QString> build)
{
    BundleInfo info;
    info.name = std::move(name);
    info.version = std::move(version);
    info.build = std::move(build);
    return info;
}

QStringList titles(const QList<SettingsRow *> &rows)
{
    QStringList texts;
    for (SettingsRow *row : rows)
        texts << row->text();
    return texts;
}

// googletest makes a new fixture object for each test, so nothing stored by one test is seen by
// the next. Views are locals of the test body and take the preferences by reference; they are
// destroyed before the fixture and its store.
class SettingsViewTest : public ::testing::Test
{
protected:
    TemporaryPreferences store;
};

TEST_F(SettingsViewTest, RowsAndTheVersionLine)
{
    SettingsView view(*store.preferences, nullptr);
    EXPECT_EQ(titles(view.rows()),
              (QStringList{"Default Theme", "Appearance", "Write a Review", "What's New", "Support", "About"}));
    EXPECT_EQ(view.versionLine()->text(), settingsVersionLine());
    // Capital M and S are dropped from the build, so "4M5S" gives the same line as "45". With
    // nothing set the frame still stands: empty name, space, empty version, space, "()".
    EXPECT_EQ(settingsVersionLine(bundle("N", "2.1", "45")), "N 2.1 (45)");
    EXPECT_EQ(settingsVersionLine(bundle("N", "2.1", "4M5S")), "N 2.1 (45)");
    EXPECT_EQ(settingsVersionLine(BundleInfo()), "  ()");
}

TEST_F(SettingsViewTest, EveryPageLeadsBackAndClosesTheWindow)
{
    // Default Theme, Appearance, What's New, About.
    for (int row : {0, 1, 3, 5}) {
        // Each row needs a new view, since the second half of the pass closes the window.
        SettingsView view(*store.preferences, nullptr);
        view.show();
        view.rows()[row]->click();
        ASSERT_EQ(view.depth(), 2) << row;
        EXPECT_EQ(view.currentPage()->title(), view.rows()[row]->text());
        view.currentPage()->backButton()->click();
        EXPECT_EQ(view.depth(), 1) << row;
        EXPECT_TRUE(view.isVisible());

        // The back button has left the page, so it is opened again and currentPage() is asked
        // anew.
        view.rows()[row]->click();
        SettingsPage *page = view.currentPage();
        // A page whose header has no close button must hold a DismissButton somewhere among its
        // children. Either one has to close the whole window, not just go back a page.
        DismissButton *close = page->closeButton() ? page->closeButton() : page->findChild<DismissButton *>();
        ASSERT_TRUE(close) << row;
        close->click();
        EXPECT_FALSE(view.isVisible()) << row;
        EXPECT_EQ(view.result(), QDialog::Rejected);
    }
    SettingsView root(*store.preferences, nullptr);
    root.show();
    root.currentPage()->closeButton()->click();
    EXPECT_FALSE(root.isVisible());
}

TEST_F(SettingsViewTest, EscapeClosesFromAnyDepth)
{
    SettingsView view(*store.preferences, nullptr);
    view.show();
    view.activateWindow();
    // Only a widget in an active window can hold the keyboard focus, so activation is awaited
    // before the key is sent. If nothing has the focus, the view itself gets the key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    // Opens a second level first: Escape must close the window from there instead of going back
    // one page.
    view.rows()[1]->click();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &view, Qt::Key_Escape);
    EXPECT_FALSE(view.isVisible());
}

TEST_F(SettingsViewTest, ContinueStoresTheVersionAndLeavesOnce)
{
    SettingsView view(*store.preferences, nullptr);
    view.show();
    view.rows()[3]->click();
    auto *notes = qobject_cast<ReleaseNotesView *>(view.currentPage()->content());
    ASSERT_TRUE(notes);
    // The spy must be connected before the click. One signal, depth 1 and a visible window
    // together show that the button leaves the notes once and does not close the settings.
    QSignalSpy dismissed(notes, &ReleaseNotesView::dismissRequested);
    notes->continueButton()->click();
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_EQ(view.depth(), 1);
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(store.preferences->string("Last Application Version Prompted For Release Notes"), appVersion());
}

TEST_F(SettingsViewTest, LeavingTheNotesOtherwiseOnlyStores)
{
    SettingsView view(*store.preferences, nullptr);
    view.show();
    view.rows()[3]->click();
    // Opening the notes stores nothing yet. The version is written on leaving, here by the back
    // button, which takes a different way out than the continue button.
    EXPECT_FALSE(store.preferences->string("Last Application Version Prompted For Release Notes"));
    view.currentPage()->backButton()->click();
    EXPECT_EQ(store.preferences->string("Last Application Version Prompted For Release Notes"), appVersion());
    EXPECT_TRUE(view.isVisible());
}

TEST_F(SettingsViewTest, TheMenuEntryOpensTheNotesAsADialogAndReturnContinues)
{
    QWidget window;
    window.show();
    ReleaseNotesNavigationLink link(*store.preferences, &window);
    EXPECT_EQ(link.action()->text(), "What's New");
    link.action()->trigger();
    // QPointer becomes null if closing deletes the dialog, so the check after the key can accept
    // both outcomes, gone or merely hidden.
    QPointer<QDialog> dialog = link.dialog();
    ASSERT_TRUE(dialog);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    EXPECT_EQ(store.preferences->string("Last Application Version Prompted For Release Notes"), appVersion());
}

TEST(SettingsAboutView, IconLinksAndCopyright)
{
    SettingsAboutView standard;
    ASSERT_TRUE(standard.iconHeader());
    EXPECT_FALSE(standard.iconHeader()->pixmap().isNull());
    EXPECT_EQ(titles(standard.rows()),
              (QStringList{"Website", "Social", "Newsletter", "Privacy Policy", "Terms of Service"}));
    EXPECT_EQ(standard.copyright()->text(), appCopyright());

    BundleInfo bare;
    bare.copyright = "%1 and %2 stay";
    SettingsAboutView withoutIcon(bare);
    EXPECT_FALSE(withoutIcon.iconHeader());
    EXPECT_EQ(withoutIcon.rows().first()->text(), "Website");
    EXPECT_EQ(withoutIcon.copyright()->text(), "%1 and %2 stay");
    EXPECT_EQ(SettingsAboutView(BundleInfo()).copyright()->text(), "");
}

Theme userTheme(const QString &label)
{
    // A random identifier in capitals without braces has the same form as the built-in one below
    // and keeps this theme apart from others in the shared folder.
    Theme theme(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    theme.label = label;
    return theme;
}

TEST(ThemeOptions, HeadingsOnlyWithUserThemes)
{
    const QList<Theme> builtIn{Theme("8DE74DE9-60CA-446A-A029-5D73577F9A36")};
    EXPECT_EQ(themeOptions({}, builtIn), (QList<ThemeOption>{{"", "8DE74DE9-60CA-446A-A029-5D73577F9A36", false}}));
    // One user theme turns the single option into four: a heading and a theme for each owner.
    // Headings carry no identifier and have the last field true; the built-in theme here has no
    // label, so its text is empty.
    const Theme mine = userTheme("Mine");
    EXPECT_EQ(themeOptions({mine}, builtIn),
              (QList<ThemeOption>{{"My Themes", "", true},
                                  {"Mine", *mine.identifier(), false},
                                  {appName() + " Themes", "", true},
                                  {"", "8DE74DE9-60CA-446A-A029-5D73577F9A36", false}}));
}

int installedOptionCount()
{
    // Headings are counted along with the themes, because the combo box has a line for each of
    // them.
    return int(themeOptions(ThemeController::loadThemes(ThemeOwnership::user),
                            ThemeController::loadThemes(ThemeOwnership::application))
                   .size());
}

// The user's themes live in a folder shared with other test programs: this
// test only adds and removes a theme of its own.
TEST(SettingsGeneralView, ChoosesAmongEveryInstalledTheme)
{
    TemporaryPreferences store;
    {
        SettingsGeneralView view(*store.preferences);
        EXPECT_EQ(view.width(), 640);
        view.show();
        // Themes are loaded after the constructor returns. qWaitFor() keeps the event loop running
        // until loading has ended and options are present.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view.isLoading() && view.themeChoice()->count() > 0; }));
        QComboBox *combo = view.themeChoice();
        EXPECT_EQ(combo->count(), installedOptionCount());
        // A fresh install shows the rainbow theme as chosen.
        EXPECT_EQ(combo->currentData().toString(), rawValue(ApplicationTheme::rainbow));
        const int last = combo->count() - 1;
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so
        // the signal is emitted by hand to have the choice stored.
        combo->setCurrentIndex(last);
        emit combo->activated(last);
        EXPECT_EQ(ApplicationSettings::read(ApplicationSettings::defaultThemeIdentifier, *store.preferences),
                  combo->itemData(last).toString());
        // A stored theme that is not installed shows no choice.
        ApplicationSettings::write(ApplicationSettings::defaultThemeIdentifier, "GONE", *store.preferences);
        // No event loop runs between the write and this check, so the view has to follow a change
        // of the store at once.
        EXPECT_EQ(combo->currentIndex(), -1);
    }

    std::optional<Theme> stored;
    // The callback sets `stored` only on success. After a failed save the wait runs out and the
    // test stops before the empty optional is dereferenced.
    ThemeController::shared().saveTheme(userTheme("Mine"), nullptr,
                                        [&](const Theme &theme, const std::optional<ThemeStoreError> &error) {
                                            if (!error)
                                                stored = theme;
                                        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored.has_value(); }));
    {
        SettingsGeneralView view(*store.preferences);
        view.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view.isLoading() && view.themeChoice()->count() > 0; }));
        QComboBox *combo = view.themeChoice();
        auto *items = qobject_cast<QStandardItemModel *>(combo->model());
        EXPECT_EQ(combo->itemText(0), "My Themes");
        EXPECT_FALSE(items->item(0)->isEnabled());
        // The user's part may hold themes of other programs, so only its bounds are checked. With
        // "Mine" alone, the heading is at 0, "Mine" at 1, the second heading at 2 and the built-in
        // themes follow to the end; count - 2 - 1 is then their number.
        EXPECT_GE(combo->findData(*stored->identifier()), 1);
        const int builtInHeading = combo->findText(appName() + " Themes");
        ASSERT_GT(builtInHeading, 1);
        EXPECT_FALSE(items->item(builtInHeading)->isEnabled());
        EXPECT_EQ(combo->count() - builtInHeading - 1, int(kApplicationThemeCount));
    }
    bool deleted = false;
    // Takes the test's own theme out of the shared folder. The wait below matters because the
    // callback writes to a local of this test, which must still exist when it runs.
    ThemeController::shared().deleteTheme(*stored, nullptr, [&](const std::optional<ThemeStoreError> &) {
        deleted = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return deleted; }));
}

} // namespace
} // namespace corvantis
