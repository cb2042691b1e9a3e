/*
 * Drives the theme picker dialog through its real widgets: choosing, renaming, deleting, importing
 * dropped files and drawing tiles. The fixture gives each test its own themes folder and records
 * the chosen theme through the picker's callback. Store work runs in the background, so after each
 * action a test waits until the picker is idle before it looks at tiles, selection or alerts.
 * Tiles may be rebuilt by a reload, and alerts come one at a time, so both are fetched again from
 * the picker after such a step.
 */
#include "themes/ThemeController.h"
#include "themes/ThemeFiles.h"
#include "themes/ThemePickerModel.h"
#include "themes/picker/ThemeImporter.h"
#include "themes/picker/ThemePicker.h"
#include "themes/picker/ThemePickerItemView.h"
#include "themes/picker/ThemePreviewView.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

using namespace corvantis;

namespace {

const QString kRainbow = QStringLiteral("8DE74DE9-60CA-446A-A029-5D73577F9A36");
const QString kMine = QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000A");

class Picker : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString themes = dir.filePath(QStringLiteral("Themes"));
    ScopedUserThemesFolder folder{themes};
    // Stays empty until the picker's callback runs, which tells a dialog that closed with a choice
    // from one that merely closed.
    std::optional<Theme> chosen;

    void addUserTheme(const QString &identifier, const QString &label)
    {
        Theme theme(identifier);
        theme.label = label;
        ASSERT_FALSE(ThemeController::updateTheme(theme));
    }

    // The callback captures the fixture, which outlives the pickers held as locals in the tests.
    // The picker is returned with its first load finished.
    std::unique_ptr<ThemePicker> open(const std::optional<Theme> &documentTheme)
    {
        auto picker = std::make_unique<ThemePicker>(documentTheme, [this](const Theme &theme) { chosen = theme; });
        picker->show();
        settle(*picker);
        return picker;
    }

    // Being idle is not quite the end: one more pass over the event queue lets work that was
    // posted meanwhile take effect.
    static void settle(ThemePicker &picker)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !picker.isBusy(); }, 5000));
        QCoreApplication::processEvents();
    }

    static void clickDelete(QMessageBox *alert)
    {
        for (QAbstractButton *button : alert->buttons())
            if (button->text() == QStringLiteral("Delete"))
                return button->click();
        FAIL() << "no Delete button";
    }

    // Delivers the key straight to the target and handles it before returning, so the result does
    // not depend on which widget has the focus.
    static void press(QWidget *target, int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }

    // Imitates a drag in two steps, since a widget receives a drop only after it has accepted the
    // drag's entry. Both events are handled before the calls return, so the local mime data lives
    // long enough.
    static void drop(ThemePicker &picker, const QList<QUrl> &urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picker.grid(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picker.grid(), &event);
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
};

TEST_F(Picker, HeadingsOnlyWithUserThemesAndTheDocumentThemeSelected)
{
    const std::optional<Theme> rainbow = ThemeController::loadTheme(kRainbow);
    auto picker = open(rainbow);
    EXPECT_TRUE(picker->headings().isEmpty());
    EXPECT_EQ(picker->tiles().size(), 20);
    EXPECT_EQ(picker->model().themeIdentifierForSelection(), kRainbow);
    EXPECT_TRUE(picker->tile(kRainbow)->isSelected());
    EXPECT_TRUE(picker->tile(kRainbow)->preview()->isSelected());

    addUserTheme(kMine, QStringLiteral("Mine"));
    // The theme was written after the picker had loaded its list, so it appears only once a reload
    // is asked for.
    picker->reloadThemes();
    settle(*picker);
    ASSERT_EQ(picker->headings().size(), 2);
    EXPECT_EQ(picker->headings().at(0), QStringLiteral("My Themes"));
    EXPECT_TRUE(picker->headings().at(1).endsWith(QStringLiteral(" Themes")));
    EXPECT_EQ(picker->tiles().first()->theme().identifier(), kMine);
}

TEST_F(Picker, ChooseRules)
{
    auto picker = open(ThemeController::loadTheme(kRainbow));
    ThemePickerModel &model = picker->model();
    // An unlisted document theme: nothing selected, Choose still enabled,
    // and it closes without choosing.
    model.setThemeIdentifierForSelection(std::nullopt);
    EXPECT_TRUE(picker->chooseButton()->isEnabled());
    // A present but empty identifier is a state of its own: unlike no identifier at all, it
    // disables Choose.
    model.setThemeIdentifierForSelection(QString());
    EXPECT_FALSE(picker->chooseButton()->isEnabled());
    model.setThemeIdentifierForSelection(QStringLiteral("unlisted"));
    picker->chooseTheme();
    EXPECT_FALSE(chosen);
    // The dialog is accepted although the callback never ran, so an accepted result alone does not
    // mean that a theme was picked.
    EXPECT_EQ(picker->result(), QDialog::Accepted);

    auto again = open(std::nullopt);
    ThemePickerItemView *tile = again->tiles().at(2);
    // The point is near the tile's corner rather than on its name, because a double click on the
    // name of a user theme starts a rename.
    QTest::mouseDClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->identifier(), tile->theme().identifier());
    EXPECT_FALSE(again->isVisible());
}

TEST_F(Picker, RenameCommitsEveryReturnAndEscapeTakesTwoPresses)
{
    addUserTheme(kMine, QStringLiteral("Mine"));
    auto picker = open(std::nullopt);
    ThemePickerItemView *mine = picker->tile(kMine);
    ASSERT_TRUE(mine);
    // A double click on a built-in theme's name only selects it.
    ThemePickerItemView *builtIn = picker->tile(kRainbow);
    QTest::mouseDClick(builtIn->nameLabel(), Qt::LeftButton);
    EXPECT_EQ(picker->model().themeIdentifierForSelection(), kRainbow);
    EXPECT_FALSE(picker->model().isRenaming());
    EXPECT_FALSE(chosen);

    QTest::mouseDClick(mine->nameLabel(), Qt::LeftButton);
    EXPECT_TRUE(mine->isEditing());
    EXPECT_FALSE(picker->chooseButton()->isEnabled());
    EXPECT_EQ(mine->renameField()->text(), QStringLiteral("Mine"));

    // Watches the signal of this one tile, so the count shows that a single Return commits exactly
    // once.
    QSignalSpy commits(mine, &ThemePickerItemView::renameCommitted);
    mine->renameField()->setText(QStringLiteral("Ours"));
    QTest::keyClick(mine->renameField(), Qt::Key_Return);
    ASSERT_EQ(commits.size(), 1);
    EXPECT_FALSE(picker->isHidden()) << "Return in the field does not choose";
    settle(*picker);
    EXPECT_EQ(ThemeController::loadTheme(kMine)->label, QStringLiteral("Ours"));

    // The same text commits again; an empty name keeps the old one.
    picker->model().setThemeIdentifierForEditation(kMine);
    // Fetched again because committing a name can lead to new tiles, which would leave the earlier
    // pointer dangling.
    mine = picker->tile(kMine);
    mine->renameField()->setText(QString());
    QTest::keyClick(mine->renameField(), Qt::Key_Return);
    settle(*picker);
    EXPECT_EQ(ThemeController::loadTheme(kMine)->label, QStringLiteral("Ours"));

    picker->model().setThemeIdentifierForEditation(kMine);
    // The first Escape only ends the rename and leaves the dialog open; the second, with no rename
    // going on, closes it.
    press(picker.get(), Qt::Key_Escape);
    EXPECT_FALSE(picker->model().isRenaming());
    EXPECT_TRUE(picker->isVisible());
    press(picker.get(), Qt::Key_Escape);
    EXPECT_FALSE(picker->isVisible());
}

TEST_F(Picker, DeleteAsksRemovesTheTileAndAFailureKeepsIt)
{
    addUserTheme(kMine, QStringLiteral("Mine"));
    const QString other = QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000B");
    addUserTheme(other, QStringLiteral("Other"));
    auto picker = open(std::nullopt);
    // Selecting the theme that is not being deleted lets the test show that a deletion leaves the
    // selection elsewhere alone.
    picker->model().setThemeIdentifierForSelection(other);

    picker->requestDeletion(kMine);
    ASSERT_TRUE(picker->alert());
    EXPECT_EQ(picker->alert()->informativeText(), QStringLiteral("If you delete this theme, it cannot be restored."));
    clickDelete(picker->alert());
    // The tile goes only once the store has reported success, so its absence is waited for rather
    // than expected right after the click.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker->tile(kMine); }, 5000));
    EXPECT_TRUE(picker->tile(other));
    EXPECT_EQ(picker->model().themeIdentifierForSelection(), other);

    // The file is gone already: the store fails, the tile stays, the alert
    // says why; once it closes, the next Delete asks again.
    ASSERT_TRUE(QFile::remove(*userThemeFile(themes, other)));
    picker->requestDeletion(other);
    clickDelete(picker->alert());
    // The question has an informative text and the failure alert has none, which is how the wait
    // tells that the second has replaced the first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->alert() && picker->alert()->informativeText().isEmpty(); }, 5000));
    EXPECT_TRUE(picker->tile(other));
    picker->alert()->done(0);
    QCoreApplication::processEvents();
    picker->requestDeletion(other);
    ASSERT_TRUE(picker->alert());
    EXPECT_FALSE(picker->alert()->informativeText().isEmpty());
}

TEST_F(Picker, DroppedFilesAreImportedAndTheNewThemeSelected)
{
    Theme theme(kMine);
    theme.label = QStringLiteral("Dropped");
    const QString good = dir.filePath(QStringLiteral("good.theme"));
    ASSERT_FALSE(writeThemeFile(theme, good));
    const QString bad = writeFile(QStringLiteral("bad.theme"), "not a theme");

    auto picker = open(std::nullopt);
    // One good file, one that is no theme and one that is not local: a refusal must not stop the
    // import of the others.
    drop(*picker, {QUrl::fromLocalFile(good), QUrl::fromLocalFile(bad),
                   QUrl(QStringLiteral("https://example.com/x.theme"))});
    settle(*picker);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker->isBusy() && !picker->model().userThemes().isEmpty(); }, 5000));
    const Theme stored = picker->model().userThemes().first();
    // The file holds the identifier kMine, but an import is stored as a new theme, so importing
    // cannot replace a theme that has the same identifier.
    EXPECT_NE(stored.identifier(), kMine) << "a fresh identifier";
    EXPECT_EQ(picker->model().themeIdentifierForSelection(), stored.identifier());
    // Both refusals share one alert.
    ASSERT_TRUE(picker->alert());
    EXPECT_TRUE(picker->alert()->text().contains(QStringLiteral("bad.theme")));
    EXPECT_TRUE(picker->alert()->text().contains(QStringLiteral("example.com")));
}

struct TileName
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    QString label;
    bool elided;
};

class TileNames : public ::testing::TestWithParam<TileName>
{
};

// The name fills at most five lines of the tile; a longer one ends in an
// ellipsis on the fifth.
TEST_P(TileNames, ALongNameEndsInAnEllipsisOnItsLastLine)
{
    ThemePickerModel model;
    Theme theme(kMine);
    theme.label = GetParam().label;
    ThemePickerItemView tile(theme, model, {});
    // Fixes the width that the label wraps to; without it the number of lines would depend on the
    // size hint.
    tile.resize(120, 260);
    tile.show();
    QCoreApplication::processEvents();
    const QLabel *name = tile.nameLabel();
    const QString shown = name->text();
    const QStringList lines = shown.split(u'\n');
    EXPECT_LE(lines.size(), 5);
    EXPECT_EQ(shown.endsWith(QChar(0x2026)), GetParam().elided) << shown.toStdString();
    // Line breaks put in by wrapping are turned back into spaces, so the check holds wherever the
    // lines were broken.
    if (!GetParam().elided)
        EXPECT_EQ(QString(shown).replace(u'\n', u' ').simplified(), GetParam().label.simplified());
    // Each line is measured in the label's own font, so a line that the widget would cut off fails
    // even when the line count is right.
    for (const QString &line : lines)
        EXPECT_LE(name->fontMetrics().horizontalAdvance(line), name->contentsRect().width()) << line.toStdString();
}

// The phrase has 46 characters, so six of them make 276, more than 55 for each of five lines at
// this width. The run of 300 letters has no spaces and forces a break within a word.
INSTANTIATE_TEST_SUITE_P(
    Table, TileNames,
    ::testing::Values(TileName{"Short", QStringLiteral("Mine"), false},
                      TileName{"ManyWords", QStringLiteral("A theme with a name far too long for its tile ").repeated(6), true},
                      TileName{"OneLongWord", QString(300, u'W'), true}),
    [](const ::testing::TestParamInfo<TileName> &info) { return std::string(info.param.name); });

TEST_F(Picker, AnErrorArrivingWhileAnAlertIsOpenFollowsIt)
{
    addUserTheme(kMine, QStringLiteral("Mine"));
    const QString bad = writeFile(QStringLiteral("bad.theme"), "not a theme");
    auto picker = open(std::nullopt);
    picker->requestDeletion(kMine);
    // Cleared by itself if the picker deletes the closed alert, so the later comparisons never use
    // a dangling pointer.
    QPointer<QMessageBox> question = picker->alert();
    ASSERT_TRUE(question);
    drop(*picker, {QUrl::fromLocalFile(bad)});
    settle(*picker);
    EXPECT_EQ(picker->alert(), question.data()) << "one alert at a time";
    // Closing the question without pressing Delete lets the waiting error come up; the theme is
    // not deleted.
    question->done(0);
    QCoreApplication::processEvents();
    ASSERT_TRUE(picker->alert());
    EXPECT_NE(picker->alert(), question.data());
    EXPECT_TRUE(picker->alert()->text().contains(QStringLiteral("bad.theme")));
    picker->alert()->done(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(picker->alert() && picker->alert()->isVisible()) << "each error is shown once";
}

TEST_F(Picker, APickerClosedMidImportIsNeverTouched)
{
    Theme theme(kMine);
    const QString good = dir.filePath(QStringLiteral("good.theme"));
    ASSERT_FALSE(writeThemeFile(theme, good));
    auto picker = open(std::nullopt);
    drop(*picker, {QUrl::fromLocalFile(good)});
    // Destroyed right after the drop, before the event loop can deliver the import's result.
    // Waiting for the pool and then processing events gives that result its chance to reach the
    // dead picker.
    picker.reset();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(ThemeController::loadThemes(ThemeOwnership::user).size(), 1) << "what was stored stays";
}

TEST_F(Picker, OnlyTilesInViewRender)
{
    QDir().mkpath(themes);
    // Numbers are padded with zeros: 7 gives an identifier ending in 000000000007 and the label
    // "Theme 007", so sorting by label matches the order of the numbers.
    for (int i = 0; i < 200; ++i)
        addUserTheme(QStringLiteral("0A1B2C3D-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0')),
                     QStringLiteral("Theme %1").arg(i, 3, 10, QLatin1Char('0')));
    auto picker = open(std::nullopt);
    // 200 user themes and the 20 built-in ones.
    ASSERT_EQ(picker->tiles().size(), 220);
    picker->repaint();
    QCoreApplication::processEvents();
    int rendered = 0;
    for (ThemePickerItemView *tile : picker->tiles())
        rendered += tile->preview()->renderCount();
    EXPECT_GT(rendered, 0);
    // The sum counts every rendering, so drawing far more tiles than fit in the view, or the same
    // few over and over, would both break the limit.
    EXPECT_LT(rendered, 40);
}

} // namespace
