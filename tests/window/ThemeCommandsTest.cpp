/*
 * Tests the commands of a document window that change, choose, save and import themes. They are
 * triggered as window actions or carried out in the picker that a flag presents, and their effect
 * is read from the document, from the flag or from the stored user themes. The fixture directs
 * user themes to a temporary folder, so a test that counts them starts from none. Much of the work
 * finishes after the trigger returns, so the tests run the event loop before they look.
 */
#include "window/WindowTestSupport.h"

#include "canvas/state/WindowActions.h"
#include "platform/widgets/Animations.h"
#include "themes/ThemeController.h"
#include "themes/ThemeFiles.h"
#include "themes/picker/ImportThemeButton.h"
#include "themes/picker/ThemePicker.h"
#include "window/DocumentSession.h"
#include "window/DocumentWindow.h"
#include "window/PresentationHost.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using Flag = WindowContext::Flag;
using testing::TemporaryPreferences;

class ThemeCommands : public ::testing::Test
{
protected:
    void SetUp() override { Animations::setEnabled(false); }

    std::unique_ptr<DocumentWindow> makeWindow()
    {
        Document document = Document::makeNew();
        Topic root(QStringLiteral("R"));
        Topic child(QStringLiteral("C"));
        // The tree is put together by hand, so the child has to name its parent as well as stand
        // in the parent's list.
        child.parentIdentifier = QStringLiteral("R");
        child.branch = Branch{};
        root.children->append(child);
        document.contents->topics->append(root);
        auto window = std::make_unique<DocumentWindow>(new DocumentSession(document, QString()), *store.preferences);
        window->show();
        return window;
    }

    static ThemePicker *pickerOf(const DocumentWindow &window)
    {
        // Null if the host has no dialog or one of another type, so the tests take null to mean
        // that this window shows no picker.
        return qobject_cast<ThemePicker *>(window.presentationHost(Flag::IsThemePickerPresented)->dialog());
    }

    TemporaryPreferences store;
    QTemporaryDir dir;
    // Declared after dir, because members are built in this order and the path comes from dir.
    ScopedUserThemesFolder folder{dir.filePath(QStringLiteral("Themes"))};
};

TEST_F(ThemeCommands, ChangeThemeOpensThePickerOfItsOwnWindowOnly)
{
    auto first = makeWindow();
    auto second = makeWindow();
    QAction *change = first->actions().action(QStringLiteral("ThemePickerButton"));
    ASSERT_TRUE(change);
    EXPECT_EQ(change->text(), QStringLiteral("Change Theme..."));
    EXPECT_TRUE(change->isEnabled());
    change->trigger();
    ASSERT_TRUE(pickerOf(*first));
    EXPECT_FALSE(pickerOf(*second));
    EXPECT_FALSE(change->isEnabled()) << "it cannot close the picker";
    EXPECT_TRUE(second->actions().action(QStringLiteral("ThemePickerButton"))->isEnabled());

    pickerOf(*first)->reject();
    QCoreApplication::processEvents();
    EXPECT_FALSE(first->context()->flag(Flag::IsThemePickerPresented));
    EXPECT_TRUE(change->isEnabled());
}

TEST_F(ThemeCommands, ChooseRestylesTheDocumentAfterTheSheetClosesAndUndoRestoresIt)
{
    auto window = makeWindow();
    DocumentModel *model = window->context()->documentModel();
    // A full copy, so that the state before the change can be compared as a whole after the undo.
    const Document before = model->document();
    window->context()->setFlag(Flag::IsThemePickerPresented, true);
    ThemePicker *picker = pickerOf(*window);
    ASSERT_TRUE(picker);
    // The themes are read from the picker's model only when it is no longer busy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker->isBusy(); }, 5000));
    // A copy, because it is still needed after the picker has closed. Index 3 requires at least
    // four application themes.
    const Theme chosen = picker->model().applicationThemes().at(3);
    picker->model().setThemeIdentifierForSelection(chosen.identifier());
    picker->chooseButton()->click();
    EXPECT_EQ(model->document().theme, before.theme) << "applied from the window, after the sheet";
    // The click alone leaves the document as it was; the restyle is applied from the event loop,
    // once the sheet is closed.
    QCoreApplication::processEvents();
    EXPECT_EQ(model->document().theme, chosen);
    // The root has no parent, so it takes the theme's style for floating topics.
    EXPECT_EQ(model->document().contents->topics->at(0).style, chosen.floatingTopic);
    EXPECT_FALSE(window->context()->flag(Flag::IsThemePickerPresented));
    // A single step has to bring back both the theme and the styles of the topics, or the
    // comparison of whole documents fails.
    model->undoStack()->undo();
    EXPECT_TRUE(model->document() == before);
}

TEST_F(ThemeCommands, SaveThemeStoresTheMapsLookAndOpensThePicker)
{
    auto window = makeWindow();
    QAction *save = window->actions().action(QStringLiteral("SaveThemeButton"));
    ASSERT_TRUE(save);
    ASSERT_TRUE(save->isEnabled());
    save->trigger();
    // The picker opens as the last step of saving, so its flag tells that the theme has been
    // stored and can be loaded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->context()->flag(Flag::IsThemePickerPresented); }, 5000));
    const QList<Theme> stored = ThemeController::loadThemes(ThemeOwnership::user);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.at(0).label, QStringLiteral("New Theme"));
}

TEST_F(ThemeCommands, AFailedSaveShowsItsErrorAndLeavesThePickerClosed)
{
    // Takes the place of the fixture's folder for this test. Being a local declared before the
    // window, it outlasts the window but is gone before the fixture's own folder object.
    ScopedUserThemesFolder noFolder{QString()};
    auto window = makeWindow();
    window->actions().action(QStringLiteral("SaveThemeButton"))->trigger();
    QMessageBox *alert = nullptr;
    // The alert comes after trigger() has returned, so it is polled for. The assignment inside the
    // condition keeps the box that was found for the checks below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (alert = window->findChild<QMessageBox *>()) != nullptr; }, 5000));
    EXPECT_FALSE(alert->text().isEmpty());
    ASSERT_EQ(alert->buttons().size(), 1);
    EXPECT_EQ(alert->buttons().at(0)->text(), QStringLiteral("OK"));
    EXPECT_FALSE(window->context()->flag(Flag::IsThemePickerPresented));
}

} // namespace
} // namespace corvantis

namespace corvantis {
namespace {

TEST_F(ThemeCommands, ImportThemeAddsAChosenFileSilentlyAndShowsARefusal)
{
    auto window = makeWindow();
    auto *button = window->findChild<ImportThemeButton *>();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->action()->isEnabled());
    Theme theme(QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000A"));
    theme.label = QStringLiteral("Imported");
    const QString good = dir.filePath(QStringLiteral("good.theme"));
    // The result is false when writing succeeded, hence the negated check.
    ASSERT_FALSE(writeThemeFile(theme, good));
    QList<QUrl> chosen{QUrl::fromLocalFile(good)};
    // Answers in place of a file dialog. The list is captured by reference, so assigning to it
    // later changes what the second import receives.
    button->setFileChooser([&](QWidget *) { return chosen; });

    button->action()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !button->importer()->isImporting(); }, 5000));
    // An import that has finished may still have an alert queued; without this pass its absence
    // below would prove little.
    QCoreApplication::processEvents();
    EXPECT_EQ(ThemeController::loadThemes(ThemeOwnership::user).size(), 1);
    EXPECT_FALSE(window->findChild<QMessageBox *>());

    // A folder is not a theme file, so this import is refused. The alert has to name it, and the
    // theme imported before stays the only one stored.
    chosen = {QUrl::fromLocalFile(dir.path())};
    button->action()->trigger();
    QMessageBox *alert = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (alert = window->findChild<QMessageBox *>()) != nullptr; }, 5000));
    EXPECT_TRUE(alert->text().contains(QFileInfo(dir.path()).fileName()));
    EXPECT_EQ(ThemeController::loadThemes(ThemeOwnership::user).size(), 1);
}

} // namespace
} // namespace corvantis
