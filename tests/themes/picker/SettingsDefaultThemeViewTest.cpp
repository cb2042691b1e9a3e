/*
 * Drives the settings page that picks the default theme, with its own temporary themes folder and
 * preferences file for each test. The page loads its list in the background, so tests show it,
 * wait until loading ends and then read the tree as plain strings with a marker for the checked
 * row. They follow a pick from the click to the stored preference, and check that merely showing
 * the page stores nothing.
 */
#include "canvas/state/Canvas.h"
#include "canvas/state/WindowContext.h"
#include "document/DocumentModel.h"
#include "inspector/controls/DismissButton.h"
#include "platform/ApplicationSettings.h"
#include "platform/Preferences.h"
#include "themes/ThemeController.h"
#include "themes/ThemeFiles.h"
#include "themes/picker/SettingsDefaultThemeView.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace corvantis;

namespace {

const QString kRainbow = QStringLiteral("8DE74DE9-60CA-446A-A029-5D73577F9A36");

class DefaultThemePage : public ::testing::Test
{
protected:
    // Must come first: the themes folder and the preferences file both take their paths from it,
    // and it must outlive them.
    QTemporaryDir dir;
    ScopedUserThemesFolder folder{dir.filePath(QStringLiteral("Themes"))};
    Preferences preferences{dir.filePath(QStringLiteral("prefs.plist"))};

    // A timeout ends only this helper, so the calling test goes on with whatever rows there are.
    void showAndLoad(SettingsDefaultThemeView &view)
    {
        view.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view.isLoading(); }, 5000));
    }

    // The rows' labels, headings included, in order; a marked row ends in " *".
    static QStringList rows(const SettingsDefaultThemeView &view)
    {
        QStringList out;
        // An item without a check state reads as unchecked, so headings come out without a marker.
        for (QTreeWidgetItemIterator it(view.list()); *it; ++it)
            out.append((*it)->text(0) + ((*it)->checkState(0) == Qt::Checked ? QStringLiteral(" *") : QString()));
        return out;
    }

    // Gives null when no row has the label; of several equal labels the first in tree order wins.
    static QTreeWidgetItem *rowOf(const SettingsDefaultThemeView &view, const QString &label)
    {
        for (QTreeWidgetItemIterator it(view.list()); *it; ++it)
            if ((*it)->text(0) == label)
                return *it;
        return nullptr;
    }
};

TEST_F(DefaultThemePage, FreshProfileMarksTheDefaultThemeAndWritesNothing)
{
    SettingsDefaultThemeView view(nullptr, preferences);
    showAndLoad(view);
    const QStringList shown = rows(view);
    ASSERT_EQ(shown.size(), 20) << "one unlabelled list of the built-in themes";
    EXPECT_EQ(shown.filter(QStringLiteral(" *")).size(), 1);
    const std::optional<Theme> rainbow = ThemeController::loadTheme(kRainbow);
    ASSERT_TRUE(rainbow);
    EXPECT_TRUE(shown.contains(*rainbow->label + QStringLiteral(" *")));
    // The mark comes from a fallback, not from a stored value: the key stays unset and the
    // preferences file is not even created.
    EXPECT_FALSE(preferences.value(ApplicationSettings::defaultThemeIdentifier.key).has_value());
    EXPECT_FALSE(QFile::exists(preferences.filePath()));
}

TEST_F(DefaultThemePage, UserThemesComeFirstUnderHeadingsAndAPickIsStored)
{
    Theme mine(QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000A"));
    mine.label = QStringLiteral("Mine");
    ASSERT_FALSE(ThemeController::updateTheme(mine));

    SettingsDefaultThemeView view(nullptr, preferences);
    showAndLoad(view);
    const QStringList shown = rows(view);
    // 20 built-in themes, one user theme and two headings make 23 rows.
    ASSERT_EQ(shown.size(), 23);
    EXPECT_EQ(shown.at(0), QStringLiteral("My Themes"));
    EXPECT_EQ(shown.at(1), QStringLiteral("Mine"));
    EXPECT_TRUE(shown.at(2).endsWith(QStringLiteral(" Themes")));

    // Emits the tree's signal directly, so the test does not depend on where the row is laid out
    // or whether it is scrolled into view.
    view.list()->itemClicked(rowOf(view, QStringLiteral("Mine")), 0);
    EXPECT_EQ(preferences.string(ApplicationSettings::defaultThemeIdentifier.key), *mine.identifier());
    EXPECT_EQ(rows(view).filter(QStringLiteral(" *")), QStringList{QStringLiteral("Mine *")});

    // Deleting the chosen theme leaves the stored identifier; nothing is marked.
    ASSERT_TRUE(QFile::remove(*userThemeFile(*userThemesFolder(), *mine.identifier())));
    // The row is still listed although its file is gone; hiding and showing the page again has the
    // list read anew.
    view.hide();
    showAndLoad(view);
    EXPECT_TRUE(rows(view).filter(QStringLiteral(" *")).isEmpty());
    // Compared after the reload, so a page that cleared or replaced a choice it could not find
    // would fail here.
    EXPECT_EQ(preferences.string(ApplicationSettings::defaultThemeIdentifier.key), *mine.identifier());
}

TEST_F(DefaultThemePage, CloseButtonClearsTheSettingsFlag)
{
    DocumentModel model(Document::makeNew());
    Canvas canvas;
    WindowContext context(&model, &canvas);
    context.setFlag(WindowContext::Flag::IsSettingsPresented, true);
    SettingsDefaultThemeView view(&context, preferences);
    // The page has no direct link to whoever presents it; closing is seen only through the flag on
    // the window context.
    view.findChild<DismissButton *>()->click();
    EXPECT_FALSE(context.flag(WindowContext::Flag::IsSettingsPresented));
}

} // namespace
