/*
 * Tests how folders with the package extension are recognised and how the file dialog treats them
 * as single items when opening, saving and exporting. The fixture fills a temporary folder with
 * packages, plain folders, files and links, and the dialog tests drive a dialog over it through
 * its child widgets or through accept(). The folder is listed asynchronously, so tests that look
 * up rows call shownNames() first to wait for them. Outcomes are read from the dialog's result,
 * its chosen paths and the folder it ends up in.
 */
#include "platform/widgets/PackageFileDialog.h"
#include "platform/widgets/PackageNames.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using Purpose = PackageFileDialog::Purpose;

// Packages, plain folders, files, and links of each kind, side by side.
class PackageFileDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir root(folder.path());
        // mkpath() creates parents too, so the first entry gives both a package and a folder
        // inside it. Folders come before files because Photos/holiday.png needs its folder to
        // exist.
        for (const char *name : {"Map.corvantis/Resources", "Other.corvantis", "Plain", "Photos"})
            root.mkpath(QString::fromLatin1(name));
        for (const char *name : {"notes.txt", "File.corvantis", "Photos/holiday.png"}) {
            QFile file(path(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        // The two links set name against target: Shortcut lacks the extension but leads to a
        // package, Holiday.corvantis bears it but leads to a plain folder.
        ASSERT_TRUE(QFile::link(path("Map.corvantis"), path("Shortcut")));
        ASSERT_TRUE(QFile::link(path("Photos"), path("Holiday.corvantis")));
    }
    QString path(const QString &name) const { return QDir(folder.path()).absoluteFilePath(name); }

    // The names the dialog lists in its current folder, once it has read it.
    static QStringList shownNames(PackageFileDialog &dialog)
    {
        auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
        // A file system model is a tree of the whole disk, so only the rows under the view's root
        // index belong to the folder on show.
        const auto names = [list] {
            QStringList names;
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                names << list->model()->index(row, 0, list->rootIndex()).data().toString();
            names.sort();
            return names;
        };
        // Waits up to two seconds for a first name, then 100 ms more so that rows arriving late
        // are included. If nothing ever shows up, the result is an empty list and the caller's
        // comparison fails.
        QTest::qWaitFor([&] { return !names().isEmpty(); }, 2000);
        QTest::qWait(100);
        return names();
    }

    // Searches the rows by their display text and gives an invalid index if the name is not there.
    // It does not wait, so shownNames() has to run first.
    static QModelIndex shownIndex(PackageFileDialog &dialog, const QString &name)
    {
        auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
            const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
            if (index.data().toString() == name)
                return index;
        }
        return {};
    }

    // Answers the next message box with its escape button, keeping its text.
    void dismissNextMessage()
    {
        m_message.clear();
        // This has to be set up before the call that raises the box: a modal box runs its own
        // event loop, the timer fires inside it, and only then does the blocked call return. If no
        // box is up after 50 ms, nothing is answered and the text stays empty.
        QTimer::singleShot(50, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                m_message = box->text();
                box->reject();
            }
        });
    }

    QTemporaryDir folder;
    // Text of the last message answered; empty if dismissNextMessage() was called and no box came.
    QString m_message;
};

TEST(PackageNames, APackageIsAFolderWithTheExtensionThroughAnyLinks)
{
    QTemporaryDir folder;
    QDir root(folder.path());
    root.mkpath("Map.corvantis/Resources");
    root.mkpath("Plain");
    QFile file(root.filePath("File.corvantis"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QFile::link(root.filePath("Map.corvantis"), root.filePath("Shortcut"));
    QFile::link(root.filePath("Shortcut"), root.filePath("Chain.corvantis"));
    QFile::link(root.filePath("Plain"), root.filePath("Fake.corvantis"));
    QFile::link(root.filePath("Gone"), root.filePath("Dangling.corvantis"));
    // What counts is where the links end. Chain.corvantis goes through Shortcut to Map.corvantis,
    // so two links still reach a package, while Fake.corvantis ends at Plain and its own extension
    // does not help. Dangling.corvantis points to Gone, which is never created.
    const std::pair<const char *, bool> cases[] = {
        {"Map.corvantis", true},       {"Shortcut", true},   {"Chain.corvantis", true},
        {"Fake.corvantis", false},     {"Plain", false},     {"File.corvantis", false},
        {"Dangling.corvantis", false}, {"Missing.corvantis", false},
    };
    for (const auto &[name, package] : cases)
        EXPECT_EQ(isPackageFolder(root.filePath(name)), package) << name;

    // The expected path is canonical because the result has its links resolved: Shortcut/Resources
    // gives the path of Map.corvantis, not that of Shortcut. The temporary folder may itself lie
    // behind a link.
    const QString map = QFileInfo(root.filePath("Map.corvantis")).canonicalFilePath();
    EXPECT_EQ(enclosingPackage(root.filePath("Map.corvantis/Resources")), map);
    EXPECT_EQ(enclosingPackage(root.filePath("Shortcut/Resources")), map);
    EXPECT_EQ(enclosingPackage(root.filePath("Map.corvantis")), map);
    EXPECT_EQ(enclosingPackage(root.filePath("Plain")), std::nullopt);
}

TEST_F(PackageFileDialogTest, OpenListsPackagesAsItemsBesidePlainFolders)
{
    PackageFileDialog dialog(Purpose::open);
    dialog.setDirectory(folder.path());
    dialog.show();
    // No plain file, not even one that bears the extension; the link to a
    // plain folder is a plain folder.
    EXPECT_EQ(shownNames(dialog), (QStringList{"Holiday.corvantis", "Map.corvantis", "Other.corvantis", "Photos",
                                               "Plain", "Shortcut"}));
    EXPECT_EQ(dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))->currentText(),
              "Mind Maps (*.corvantis)");
}

TEST_F(PackageFileDialogTest, OpenChoosesSeveralPackagesAndBrowsesPlainFolders)
{
    PackageFileDialog dialog(Purpose::open);
    dialog.setDirectory(folder.path());
    dialog.show();
    // Called for its wait alone, since shownIndex() finds only rows that are already listed.
    shownNames(dialog);
    auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
    for (const char *name : {"Map.corvantis", "Shortcut"})
        list->selectionModel()->select(shownIndex(dialog, QString::fromLatin1(name)),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QPushButton *open = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open);
    ASSERT_TRUE(open);
    // The ampersand marks a keyboard mnemonic, which may or may not be in the text, so it is
    // removed before comparing.
    EXPECT_EQ(open->text().remove(QLatin1Char('&')), "Open");
    // The dialog names the chosen packages in its name field.
    EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(),
              "\"Map.corvantis\" \"Shortcut\"");
    EXPECT_TRUE(open->isEnabled());
    open->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The package chosen through the link is reported by the link's own path, not by that of its
    // target.
    EXPECT_EQ(dialog.chosenPaths(), (QStringList{path("Map.corvantis"), path("Shortcut")}));

    // A plain folder, and the link to one that bears the extension, are
    // entered; nothing is chosen.
    for (const char *name : {"Plain", "Holiday.corvantis"}) {
        PackageFileDialog browse(Purpose::open);
        browse.setDirectory(folder.path());
        browse.selectFile(path(QString::fromLatin1(name)));
        browse.accept();
        QCoreApplication::processEvents();
        // A new QDialog already has the result Rejected, so this shows that accept() entered the
        // folder without finishing the dialog.
        EXPECT_EQ(browse.result(), QDialog::Rejected) << name;
        EXPECT_EQ(browse.directory().absolutePath(), path(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(browse.chosenPaths().isEmpty()) << name;
    }
}

TEST_F(PackageFileDialogTest, ADoubleClickOpensAPackageInsteadOfEnteringIt)
{
    PackageFileDialog dialog(Purpose::open);
    dialog.setDirectory(folder.path());
    dialog.show();
    // The click below needs the row's rectangle, which exists only once the row is listed.
    shownNames(dialog);
    auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
    const QRect item = list->visualRect(shownIndex(dialog, "Other.corvantis"));
    // A single click goes first, as in a real double click, so the item is already selected when
    // the second one arrives.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.result() == QDialog::Accepted; }, 1000));
    EXPECT_EQ(dialog.chosenPaths(), QStringList{path("Other.corvantis")});
}

// However the dialog gets inside a package, it steps back out: opening
// picks an entered package, a path inside one only selects it.
TEST_F(PackageFileDialogTest, NoWayLeadsInsideAPackage)
{
    PackageFileDialog open(Purpose::open);
    open.setDirectory(path("Map.corvantis/Resources"));
    // Resources lies inside Map.corvantis, so the dialog climbs two levels, to the folder that
    // holds the package. The step back is polled for because it may come after setDirectory() has
    // returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return open.directory().absolutePath() == folder.path(); }, 1000));
    EXPECT_EQ(open.result(), QDialog::Rejected);

    PackageFileDialog entered(Purpose::open);
    entered.setDirectory(folder.path());
    // Lets the dialog settle in the outer folder, so that the next call is a move from there into
    // the package. Entering the package itself picks it, whereas Resources above only led back
    // out.
    QCoreApplication::processEvents();
    entered.setDirectory(path("Shortcut"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return entered.result() == QDialog::Accepted; }, 1000));
    EXPECT_EQ(entered.chosenPaths(), QStringList{path("Shortcut")});

    PackageFileDialog save(Purpose::save);
    save.setDirectory(path("Map.corvantis"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return save.directory().absolutePath() == folder.path(); }, 1000));
    // When saving, the entered package becomes the proposed target but is not yet accepted; the
    // dialog stays unfinished.
    EXPECT_EQ(save.selectedFiles().value(0), path("Map.corvantis"));
    EXPECT_EQ(save.result(), QDialog::Rejected);

    PackageFileDialog exportFile(Purpose::saveFile, nullptr, QStringLiteral("Export.tsv"));
    exportFile.setDirectory(path("Map.corvantis/Resources"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return exportFile.directory().absolutePath() == folder.path(); }, 1000));
    // An export writes a plain file, so it keeps its own proposed name and only moves to the
    // folder beside the package.
    EXPECT_EQ(exportFile.selectedFiles().value(0), path("Export.tsv"));
}

TEST_F(PackageFileDialogTest, SavingAddsTheExtensionAndReplacesOnlyPackages)
{
    PackageFileDialog dialog(Purpose::save, nullptr, QStringLiteral("Untitled.corvantis"));
    dialog.setDirectory(folder.path());
    // The name replaces the proposed Untitled.corvantis and has no extension, so accept() turns
    // Ideas into Ideas.corvantis. Nothing by that name exists in the folder, so there is nothing
    // to replace.
    dialog.selectFile(QStringLiteral("Ideas"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenPath(), path("Ideas.corvantis"));

    // A plain file or a link to a plain folder under the name is refused,
    // with a message; the photos stay.
    for (const char *name : {"File", "Holiday.corvantis"}) {
        // File is completed to File.corvantis, which exists as a plain file. Holiday.corvantis
        // already has the extension and is the link to Photos.
        PackageFileDialog refused(Purpose::save);
        refused.setDirectory(folder.path());
        refused.selectFile(QString::fromLatin1(name));
        dismissNextMessage();
        refused.accept();
        EXPECT_EQ(refused.result(), QDialog::Rejected) << name;
        EXPECT_TRUE(refused.chosenPath().isEmpty()) << name;
        EXPECT_TRUE(m_message.contains("is not a mind map")) << name << m_message.toStdString();
    }
    // The refused link leads to the folder of this file, so replacing its target would have cost
    // the photo.
    EXPECT_TRUE(QFile::exists(path("Photos/holiday.png")));
}

// Save As and the exports start in the map's folder: the window names it.
TEST_F(PackageFileDialogTest, SavingStartsInTheMapsFolder)
{
    QWidget window;
    window.setWindowFilePath(path("Map.corvantis"));
    QWidget child(&window);
    // The child has no file path of its own, so the folder has to come from the window that
    // contains it.
    EXPECT_EQ(PackageFileDialog::mapFolder(&child), folder.path());
    PackageFileDialog saveAs(Purpose::save, &window, QStringLiteral("Map.corvantis"));
    EXPECT_EQ(saveAs.directory().absolutePath(), folder.path());
    EXPECT_EQ(saveAs.selectedFiles().value(0), path("Map.corvantis"));

    PackageFileDialog exportFile(Purpose::saveFile, &child, QStringLiteral("Export.opml"));
    EXPECT_EQ(exportFile.selectedFiles().value(0), path("Export.opml"));

    // A map never saved: the home folder.
    QWidget untitled;
    PackageFileDialog image(Purpose::saveFile, &untitled, QStringLiteral("Mindmap.png"));
    EXPECT_EQ(image.directory().absolutePath(), QDir::homePath());
}

} // namespace
} // namespace corvantis
