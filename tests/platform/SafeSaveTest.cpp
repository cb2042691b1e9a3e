/*
 * Checks that saving a file or a package folder leaves the old content or the new, not a mix, and
 * clears away what the save put beside it. A folder save fills a hidden ".saving-" folder through
 * a writer, moves the package aside as a hidden backup, moves the new folder in and removes the
 * backup; recoverFolder() tidies up after a save that broke off. Tests make a chosen step fail, or
 * pause at it to interfere. These hooks hold for the whole process until they are reset. Helpers
 * compare complete folder trees and sibling names.
 */
#include "platform/SafeSave.h"

#include "support/RerunTest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvantis;

namespace {

// Every file below `root`, by relative path, with its bytes; folders end in "/".
QMap<QString, QByteArray> tree(const QString &root)
{
    QMap<QString, QByteArray> result;
    const QDir base(root);
    // Hidden entries are listed because the names of temporaries and backups begin with a dot.
    // Leaving out "." and ".." keeps the recursion from going in circles.
    const QFileInfoList entries =
        base.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            // The folder gets an entry of its own, so an empty one counts as a difference too.
            result.insert(entry.fileName() + "/", QByteArray());
            const QMap<QString, QByteArray> inner = tree(entry.filePath());
            // Keys from the inner call are relative to that folder: "IMAGE" found in "Resources"
            // becomes "Resources/IMAGE".
            for (auto it = inner.begin(); it != inner.end(); ++it)
                result.insert(entry.fileName() + "/" + it.key(), it.value());
        } else {
            QFile file(entry.filePath());
            // An ASSERT would not compile here, as it returns no value from a function that needs
            // one.
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            result.insert(entry.fileName(), file.readAll());
        }
    }
    return result;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failure returns from this helper only; the test calling it goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList names(const QString &folder)
{
    // Sorted by name, so callers can compare with a fixed list. Hidden leftovers show up and make
    // such a comparison fail.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

SafeSave::FolderWriter writing(const QMap<QString, QByteArray> &files)
{
    // The map is captured by copy, since it is often a temporary that is gone by the time the save
    // calls the writer.
    return [files](const QString &folder, QString *) {
        for (auto it = files.begin(); it != files.end(); ++it) {
            QDir().mkpath(QFileInfo(folder + "/" + it.key()).absolutePath());
            QFile file(folder + "/" + it.key());
            // A short write counts as a failure too, as on a full disk.
            if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
                return false;
        }
        return true;
    };
}

// The one backup beside the package, or nothing.
QString backupIn(const QString &folder)
{
    const QStringList backups = QDir(folder).entryList({".Map.corvantis.backup-*"}, QDir::AllEntries | QDir::Hidden);
    // More than one backup gives the same empty answer as none, so a caller that goes on to use
    // the path knows it is the only one.
    return backups.size() == 1 ? folder + "/" + backups.first() : QString();
}

// Waits for a file another process makes; false after 30 s.
bool waitForFile(const QString &path)
{
    const QDeadlineTimer deadline(30000);
    // The file is looked for before the time is checked, so one that appears at the last moment
    // still counts.
    while (!QFile::exists(path)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

// Gives each test a package with two files and keeps its tree in `before`, the state that a
// refused or failed save has to leave.
class PackageSafeSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        package = dir.filePath("Map.corvantis");
        makePackage();
        before = tree(package);
    }
    void makePackage()
    {
        // Creates the package folder along with "Resources". Also called in the middle of a test,
        // to put a removed package back.
        QDir().mkpath(package + "/Resources");
        writeBytes(package + "/Info.plist", "old info");
        writeBytes(package + "/Resources/IMAGE", "old image");
    }
    // Cleared here as well as in the tests, because a failed ASSERT leaves a test early and the
    // step would then fail in the next one.
    void TearDown() override { SafeSave::setFailingStepForTesting(std::nullopt); }

    QTemporaryDir dir;
    QString package;
    QMap<QString, QByteArray> before;
    // Shares only Info.plist with the old package. A merge of the two would show, since
    // "Resources" has to vanish and Contents.plist has to appear.
    const QMap<QString, QByteArray> replacement{{"Info.plist", "new info"}, {"Contents.plist", "new contents"}};
};

} // namespace

TEST_F(PackageSafeSave, FileReplacesTheTargetAndLeavesNothingBeside)
{
    const QString path = dir.filePath("Preferences.plist");
    writeBytes(path, "first");
    QString error;
    ASSERT_TRUE(SafeSave::writeFile(path, "second", &error)) << error.toStdString();
    EXPECT_EQ(tree(dir.path()).value("Preferences.plist"), "second");
    EXPECT_EQ(names(dir.path()), QStringList({"Map.corvantis", "Preferences.plist"}));
}

TEST_F(PackageSafeSave, FileInAMissingFolderFailsWithAnError)
{
    QString error;
    EXPECT_FALSE(SafeSave::writeFile(dir.filePath("missing/Preferences.plist"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    // writeFile() does not create folders; a caller that wants one has to make it first.
    EXPECT_FALSE(QFile::exists(dir.filePath("missing")));
}

TEST_F(PackageSafeSave, FolderReplacesThePackageWhole)
{
    QString error;
    ASSERT_TRUE(SafeSave::writeFolder(package, writing(replacement), &error)) << error.toStdString();
    // The old "Resources" folder must be gone: the package is replaced, not written over file by
    // file.
    EXPECT_EQ(tree(package), replacement);
    EXPECT_EQ(names(dir.path()), QStringList{"Map.corvantis"});
}

TEST_F(PackageSafeSave, FolderCreatesAMissingPackage)
{
    const QString fresh = dir.filePath("New.corvantis");
    // With no package at this name there is nothing to move aside, and no backup may be left
    // either.
    ASSERT_TRUE(SafeSave::writeFolder(fresh, writing(replacement)));
    EXPECT_EQ(tree(fresh), replacement);
    EXPECT_EQ(names(dir.path()), QStringList({"Map.corvantis", "New.corvantis"}));
}

TEST_F(PackageSafeSave, WriterFailingMidwayKeepsThePreviousPackage)
{
    const auto failingWriter = [](const QString &folder, QString *error) {
        writeBytes(folder + "/Info.plist", "half written");
        *error = "disk full";
        return false;
    };
    QString error;
    EXPECT_FALSE(SafeSave::writeFolder(package, failingWriter, &error));
    // The writer's own message reaches the caller unchanged.
    EXPECT_EQ(error, "disk full");
    EXPECT_EQ(tree(package), before);
    EXPECT_EQ(names(dir.path()), QStringList{"Map.corvantis"});
}

TEST_F(PackageSafeSave, FailedSwapKeepsThePreviousPackage)
{
    // When the first step fails, the package has not moved yet. When the second fails, it already
    // stands at the backup's name and has to be moved back.
    for (SafeSave::SwapStep step : {SafeSave::SwapStep::MoveTargetAside, SafeSave::SwapStep::MoveNewIntoPlace}) {
        SafeSave::setFailingStepForTesting(step);
        QString error;
        EXPECT_FALSE(SafeSave::writeFolder(package, writing(replacement), &error)) << int(step);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(tree(package), before);
        EXPECT_EQ(names(dir.path()), QStringList{"Map.corvantis"});
    }
}

TEST_F(PackageSafeSave, StaleBackupIsRemovedByRecovery)
{
    SafeSave::setFailingStepForTesting(SafeSave::SwapStep::RemoveBackup);
    // The save counts as done once the new package is in place, so a backup that could not be
    // removed does not turn it into a failure.
    ASSERT_TRUE(SafeSave::writeFolder(package, writing(replacement)));
    SafeSave::setFailingStepForTesting(std::nullopt);
    ASSERT_EQ(names(dir.path()).size(), 2);

    // The package exists, so its backup is out of date and is deleted, not put back.
    ASSERT_TRUE(SafeSave::recoverFolder(package));
    EXPECT_EQ(tree(package), replacement);
    EXPECT_EQ(names(dir.path()), QStringList{"Map.corvantis"});
}

TEST_F(PackageSafeSave, RecoveryRestoresTheBackupOfAMissingPackage)
{
    // A save interrupted between moving the package aside and moving the new
    // one in: only the backup and the half-made temporary are left.
    ASSERT_TRUE(QDir().rename(package, dir.filePath(".Map.corvantis.backup-Ab12Cd")));
    QDir().mkpath(dir.filePath(".Map.corvantis.saving-Zz99Yy/Resources"));
    // Leftovers of other documents and look-alikes are not touched.
    QDir().mkpath(dir.filePath(".Other.corvantis.backup-Ab12Cd"));
    // The ending has eight characters where a real leftover has six, so this folder belongs to no
    // save.
    QDir().mkpath(dir.filePath(".Map.corvantis.backup-toolong1"));

    QString error;
    // Nothing stands at the package's name, so the backup is moved back there. The ".saving-"
    // folder may be half written and is deleted.
    ASSERT_TRUE(SafeSave::recoverFolder(package, &error)) << error.toStdString();
    EXPECT_EQ(tree(package), before);
    EXPECT_EQ(names(dir.path()),
              QStringList({".Map.corvantis.backup-toolong1", ".Other.corvantis.backup-Ab12Cd", "Map.corvantis"}));
}

TEST_F(PackageSafeSave, RecoveryOfAnIntactPackageChangesNothing)
{
    ASSERT_TRUE(SafeSave::recoverFolder(package));
    EXPECT_EQ(tree(package), before);
    // With neither a package nor a leftover, recovery succeeds and creates nothing.
    ASSERT_TRUE(SafeSave::recoverFolder(dir.filePath("Missing.corvantis")));
    EXPECT_FALSE(QFile::exists(dir.filePath("Missing.corvantis")));
}

TEST_F(PackageSafeSave, SavingThroughASymbolicLinkReplacesItsTarget)
{
    const QString link = dir.filePath("Link.corvantis");
    ASSERT_TRUE(QFile::link(package, link));
    ASSERT_TRUE(SafeSave::writeFolder(link, writing(replacement)));
    // The swap works by renaming. Done at the link's own name, it would put a folder in place of
    // the link and leave the real package old.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(tree(package), replacement);
}

TEST(PackageSafeSaveNames, LeftoversAreRecognised)
{
    // A leftover has a leading dot, the package's name, ".saving-" or ".backup-", and six
    // characters. The rejected names below have no marker, four characters at the end, or no
    // leading dot.
    EXPECT_TRUE(SafeSave::isLeftoverName(".Map.corvantis.saving-Ab12Cd"));
    EXPECT_TRUE(SafeSave::isLeftoverName(".Map.corvantis.backup-XYZ789"));
    EXPECT_FALSE(SafeSave::isLeftoverName("Map.corvantis"));
    EXPECT_FALSE(SafeSave::isLeftoverName(".Map.corvantis.backup-Ab12"));
    EXPECT_FALSE(SafeSave::isLeftoverName("Map.corvantis.saving-Ab12Cd"));
}

TEST_F(PackageSafeSave, ReplacedPackageWithANameThatIsNotTextLeavesNoBackup)
{
    // A name that is not valid text defeats Qt's recursive removal.
    const QByteArray oddName = QFile::encodeName(package) + "/bad\xff";
    // Created through the system call with raw bytes, since 0xff is not valid UTF-8 and does not
    // survive a trip through QString.
    const int fd = ::open(oddName.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    QString error;
    ASSERT_TRUE(SafeSave::writeFolder(package, writing(replacement), &error)) << error.toStdString();
    // The odd file went aside with the old package, so the backup can only be gone if its removal
    // works on raw names.
    EXPECT_EQ(names(dir.path()), QStringList{"Map.corvantis"});
}

TEST_F(PackageSafeSave, RecoveryInAnotherProcessLeavesALiveSaveAlone)
{
    // The saving process: pauses before each step of its swap until told to
    // go on, and must succeed.
    const QString signalPath = qEnvironmentVariable("CORVANTIS_SAVE_SIGNALS");
    // This test runs in two processes. The one started further down finds the variable set, does
    // the save in this branch and returns; the first one goes past it and plays the program that
    // opens the package.
    if (!signalPath.isEmpty()) {
        SafeSave::setPauseForTesting([&](SafeSave::SwapStep step) {
            // The other process answers just the three steps of the swap, so waiting at this one
            // would only run into the timeout.
            if (step == SafeSave::SwapStep::RemoveEntry)
                return;
            // Announced before the wait, because the other side creates the "go" file only after
            // it has seen this one.
            writeBytes(signalPath + QStringLiteral("/reached-%1").arg(int(step)), "");
            EXPECT_TRUE(waitForFile(signalPath + QStringLiteral("/go-%1").arg(int(step))));
        });
        QString error;
        EXPECT_TRUE(SafeSave::writeFolder(qEnvironmentVariable("CORVANTIS_SAVE_PACKAGE"), writing(replacement), &error))
            << error.toStdString();
        // The hook refers to local variables, so it must not outlive this branch.
        SafeSave::setPauseForTesting(nullptr);
        return;
    }

    QTemporaryDir signalFolder;
    QProcessEnvironment environment;
    environment.insert("CORVANTIS_SAVE_SIGNALS", signalFolder.path());
    // The second process makes a temporary folder and package of its own in SetUp(), so it has to
    // be told which package to save.
    environment.insert("CORVANTIS_SAVE_PACKAGE", package);
    const std::unique_ptr<QProcess> saver = corvantis::testing::startThisTestAgain({}, environment);
    // In the order in which the save reaches them; otherwise each process would wait for the other
    // until the time is up.
    for (SafeSave::SwapStep step : {SafeSave::SwapStep::MoveTargetAside, SafeSave::SwapStep::MoveNewIntoPlace,
                                    SafeSave::SwapStep::RemoveBackup}) {
        ASSERT_TRUE(waitForFile(signalFolder.filePath(QStringLiteral("reached-%1").arg(int(step))))) << int(step);
        // What opening the package does first, while the save is stopped.
        const QMap<QString, QByteArray> during = tree(dir.path());
        EXPECT_TRUE(SafeSave::recoverFolder(package)) << int(step);
        // Before MoveNewIntoPlace only the backup and the new folder exist, just as after a save
        // that broke off. Restoring the backup then would take the place the live save is about to
        // fill, so recovery has to notice the running save and change nothing.
        EXPECT_EQ(tree(dir.path()), during) << int(step);
        writeBytes(signalFolder.filePath(QStringLiteral("go-%1").arg(int(step))), "");
    }
    corvantis::testing::expectPassed(*saver);
    EXPECT_EQ(tree(package), replacement);
    EXPECT_EQ(names(dir.path()), QStringList{"Map.corvantis"});
}

TEST_F(PackageSafeSave, RemovalStopsWhenTheFolderItEmptiesIsMoved)
{
    // Another program takes the backup away while it is being removed and
    // puts something else at its name: neither loses an entry.
    const QString moved = dir.filePath("Moved");
    QString decoy;
    SafeSave::setPauseForTesting([&](SafeSave::SwapStep step) {
        // Acts only once, before the first entry is removed; a filled `decoy` marks that as done.
        if (step != SafeSave::SwapStep::RemoveEntry || !decoy.isEmpty())
            return;
        decoy = backupIn(dir.path());
        ASSERT_TRUE(QDir().rename(decoy, moved));
        QDir().mkpath(decoy);
        writeBytes(decoy + "/Kept", "kept");
    });
    ASSERT_TRUE(SafeSave::writeFolder(package, writing(replacement)));
    SafeSave::setPauseForTesting(nullptr);
    EXPECT_EQ(tree(package), replacement);
    // Nothing had been removed before the move, so the old package must be complete. A removal
    // that went by path would have deleted "Kept", and one that simply carried on would have
    // emptied "Moved".
    EXPECT_EQ(tree(moved), before);
    EXPECT_EQ(tree(decoy), (QMap<QString, QByteArray>{{"Kept", "kept"}}));
}

TEST_F(PackageSafeSave, BackupStaysWhenAnotherPackageTookThePlace)
{
    const QMap<QString, QByteArray> theirs{{"Info.plist", "theirs"}};
    SafeSave::setPauseForTesting([&](SafeSave::SwapStep step) {
        // At this step the new package is already in place and only the backup remains to be
        // removed. The other program then moves the new package off and puts its own there.
        if (step != SafeSave::SwapStep::RemoveBackup)
            return;
        ASSERT_TRUE(QDir().rename(package, dir.filePath("Ours")));
        QDir().mkpath(package);
        writeBytes(package + "/Info.plist", "theirs");
    });
    ASSERT_TRUE(SafeSave::writeFolder(package, writing(replacement)));
    SafeSave::setPauseForTesting(nullptr);
    EXPECT_EQ(tree(package), theirs);
    ASSERT_FALSE(backupIn(dir.path()).isEmpty());
    // The backup may go only while the package just saved still stands at its name. Here it does
    // not, so the old content is kept.
    EXPECT_EQ(tree(backupIn(dir.path())), before);
}

TEST_F(PackageSafeSave, PackageFoldersWithoutWritePermissionLeaveNoBackup)
{
    // Permission bits do not hold root back, so the test means something only without its rights.
    RUN_UNPRIVILEGED();
    const auto setMode = [](const QString &path, mode_t mode) {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
    };
    setMode(package + "/Resources", 0555);
    // Entries of a folder without write permission cannot be removed, so clearing the backup means
    // changing its folders' modes first.
    setMode(package, 0555);
    QString error;
    ASSERT_TRUE(SafeSave::writeFolder(package, writing(replacement), &error)) << error.toStdString();
    EXPECT_EQ(tree(package), replacement);
    EXPECT_EQ(names(dir.path()), QStringList{"Map.corvantis"});

    // A backup left by an interrupted save, read-only down to its folders.
    const QString stale = dir.filePath(".Map.corvantis.backup-Ab12Cd");
    QDir().mkpath(stale + "/Resources");
    writeBytes(stale + "/Resources/IMAGE", "old image");
    setMode(stale + "/Resources", 0555);
    setMode(stale, 0555);
    // The package is intact, so recovery has to delete this backup, and meets the same read-only
    // folders as the save did.
    ASSERT_TRUE(SafeSave::recoverFolder(package, &error)) << error.toStdString();
    EXPECT_EQ(names(dir.path()), QStringList{"Map.corvantis"});
    // In case the package took over the old one's mode: the temporary folder can be emptied only
    // if this one is writable.
    setMode(package, 0755);
}

TEST_F(PackageSafeSave, FolderThatMayNotBeReadIsSavedInWithoutABackup)
{
    RUN_UNPRIVILEGED();
    // The names of a folder of mode 333 cannot be read, nor the folder be
    // opened to flush them; it may still be written to.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0333), 0);
    QString error;
    const bool saved = SafeSave::writeFolder(package, writing(replacement), &error);
    // The mode goes back before the result is checked. A failed ASSERT in between would leave a
    // folder that can neither be listed nor cleaned up.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_TRUE(saved) << error.toStdString();
    EXPECT_EQ(tree(package), replacement);
    EXPECT_EQ(names(dir.path()), QStringList{"Map.corvantis"});
}

TEST_F(PackageSafeSave, LinkedFileThatMayNotBeReadIsSaved)
{
    RUN_UNPRIVILEGED();
    const QString image = package + "/Resources/IMAGE";
    ASSERT_EQ(::chmod(QFile::encodeName(image).constData(), 0), 0);
    // This writer links the image where others copy. Its owner may link a file without being able
    // to read it, so a save that opened each file, say to flush it, would fail here.
    const auto linkingTheImage = [&](const QString &folder, QString *) {
        QDir().mkpath(folder + "/Resources");
        return ::link(QFile::encodeName(image).constData(), QFile::encodeName(folder + "/Resources/IMAGE").constData())
            == 0;
    };
    QString error;
    ASSERT_TRUE(SafeSave::writeFolder(package, linkingTheImage, &error)) << error.toStdString();
    // Both names lead to the same file, so the new package has the image with mode 0 too, and
    // tree() could not read it.
    ASSERT_EQ(::chmod(QFile::encodeName(image).constData(), 0644), 0);
    EXPECT_EQ(tree(package), (QMap<QString, QByteArray>{{"Resources/", {}}, {"Resources/IMAGE", "old image"}}));
    EXPECT_EQ(names(dir.path()), QStringList{"Map.corvantis"});
}

// What another program may do between this program's read of a package
// and its save: only what touches the package itself keeps the save from
// replacing it; a package moved away is written anew where it was.
TEST_F(PackageSafeSave, SaveLeavesAPackageChangedElsewhereAsItIs)
{
    // One thing another program may do, and whether the save has to refuse because of it.
    struct Change
    {
        const char *what;
        std::function<void()> change;
        bool noticed;
    };
    const Change changes[] = {
        {"nothing", [] {}, false},
        {"a file written beside the package", [&] { writeBytes(dir.filePath("Notes.txt"), "notes"); }, false},
        {"the package moved away", [&] { ASSERT_TRUE(QDir().rename(package, dir.filePath("Moved"))); }, false},
        {"an image added by hand", [&] { writeBytes(package + "/Resources/ADDED", "added"); }, true},
        {"an image removed", [&] { ASSERT_TRUE(QFile::remove(package + "/Resources/IMAGE")); }, true},
        {"a member rewritten in place", [&] { writeBytes(package + "/Info.plist", "rewritten info"); }, true},
        {"a member replaced by a copy of itself",
         [&] {
             // The bytes stay the same but the rename puts a different file at the name, so
             // comparing contents would not be enough to notice it.
             writeBytes(dir.filePath("copy"), "old info");
             ASSERT_TRUE(::rename(QFile::encodeName(dir.filePath("copy")).constData(),
                                  QFile::encodeName(package + "/Info.plist").constData()) == 0);
         },
         true},
        {"another save of the package",
         [&] { ASSERT_TRUE(SafeSave::writeFolder(package, writing({{"Info.plist", "theirs"}}))); }, true},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.what);
        // Clears what the case before left. A full "Moved" folder would make the next rename fail.
        // Notes.txt stays and is left out of the names compared below.
        QDir(package).removeRecursively();
        QDir(dir.filePath("Moved")).removeRecursively();
        makePackage();
        // Stands for the package as this program read it, so it has to be taken before the change
        // is made.
        const std::optional<SafeSave::FolderStamp> seen = SafeSave::readFolder(package, [] {});
        ASSERT_TRUE(seen);
        change.change();
        const QMap<QString, QByteArray> onDisk = tree(package);

        // `expected` goes in with the call; `changedElsewhere`, `lockWasBusy` and `written` tell
        // afterwards how it went.
        SafeSave::FolderSave terms{.expected = seen};
        QString error;
        EXPECT_EQ(SafeSave::writeFolder(package, writing(replacement), &error, &terms), !change.noticed);
        EXPECT_EQ(terms.changedElsewhere, change.noticed);
        // A busy lock is reported separately, so a caller can tell it from a package that was
        // changed.
        EXPECT_FALSE(terms.lockWasBusy);
        QStringList besides = names(dir.path());
        besides.removeAll("Notes.txt");
        besides.removeAll("Moved");
        EXPECT_EQ(besides, QStringList{"Map.corvantis"});
        if (change.noticed) {
            EXPECT_EQ(error, "“Map.corvantis” was changed by another program.");
            // A refused save leaves the other program's work exactly as it was after the change.
            EXPECT_EQ(tree(package), onDisk);
            EXPECT_FALSE(terms.written);
            continue;
        }
        EXPECT_EQ(tree(package), replacement);
        // The package as written is what the next save expects: a save of
        // one's own is never taken for another program's.
        ASSERT_TRUE(terms.written);
        EXPECT_EQ(terms.written, SafeSave::stampFolder(package));
        SafeSave::FolderSave next{.expected = terms.written};
        const QMap<QString, QByteArray> second{{"Info.plist", "second"}};
        EXPECT_TRUE(SafeSave::writeFolder(package, writing(second), &error, &next)) << error.toStdString();
        EXPECT_EQ(tree(package), second);
    }
}

TEST_F(PackageSafeSave, AChangeWhileTheSaveWritesIsNoticedBeforeTheSwap)
{
    // Another program that takes no lock adds an image while the new package
    // is being written.
    const std::optional<SafeSave::FolderStamp> seen = SafeSave::readFolder(package, [] {});
    // The package still matches `seen` when the writer starts, so a check made only before writing
    // would miss the image. The stamp has to be compared again just before the swap.
    const SafeSave::FolderWriter slowWriter = [&](const QString &folder, QString *error) {
        writeBytes(package + "/Resources/ADDED", "added");
        // The new package is then written in full, so nothing but the noticed change can make the
        // save fail.
        return writing(replacement)(folder, error);
    };
    SafeSave::FolderSave terms{.expected = seen};
    EXPECT_FALSE(SafeSave::writeFolder(package, slowWriter, nullptr, &terms));
    EXPECT_TRUE(terms.changedElsewhere);
    // The old files and the added image must both be there, and the finished new package must have
    // been thrown away.
    QMap<QString, QByteArray> withTheirs = before;
    withTheirs.insert("Resources/ADDED", "added");
    EXPECT_EQ(tree(package), withTheirs);
    EXPECT_EQ(names(dir.path()), QStringList{"Map.corvantis"});
}
