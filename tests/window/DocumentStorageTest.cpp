/*
 * Saves and opens document packages in a temporary folder and checks the result on disk, not only
 * the returned values. The fixture first writes a valid package with one topic and records the
 * folder's content. Tests of refused saves compare the folder with that record, or with a newer
 * one if they changed files themselves. Tests of accepted saves use a different topic count, note
 * or inode to tell new data from the fixture's. One test starts itself again as a second process,
 * and the two meet through environment variables and marker files.
 */
#include "window/WindowTestSupport.h"

#include "window/DocumentStorage.h"

#include "support/RerunTest.h"

#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

#include <csignal>
#include <cstring>

#include <QSaveFile>

#include <sys/resource.h>
#include <sys/stat.h>

namespace corvantis {
namespace {

using testing::snapshot;

// A new document whose body holds `count` topics with the same note.
Document documentWithNotes(int count, const QString &note)
{
    Document document = Document::makeNew();
    for (int i = 0; i < count; ++i) {
        // The index is padded to twelve decimal digits, so topic 7 ends in 000000000007 and each
        // topic gets its own identifier.
        Topic topic(QStringLiteral("7E000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0')));
        topic.note = note;
        document.contents->topics->append(topic);
    }
    return document;
}

// Files written while it lives may grow to `bytes` only, and writing past
// that fails with EFBIG instead of ending the program.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        // The signal is ignored before the limit drops, so no write can reach the limit while the
        // default action, which ends the process, is still set.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit is passed back unchanged, because an
        // unprivileged process could not raise it again in the destructor.
        const rlimit limited{bytes, m_previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undoes the constructor in reverse: the limit is lifted first, then the old signal handler
    // returns.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

class DocumentStorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on the
        // package being there.
        ASSERT_TRUE(folder.isValid());
        QString error;
        ASSERT_TRUE(writeDocumentPackage(documentWithNotes(1, "old"), path, &error)) << error.toStdString();
        before = snapshot(folder.path());
    }

    QTemporaryDir folder;
    // Built from `folder`, so it must stay declared after it: members are initialised in
    // declaration order.
    const QString path = folder.filePath("Plan.corvantis");
    // File contents by path from the temporary folder, with a leading slash, as in
    // "/Plan.corvantis/Contents.plist".
    QMap<QString, QByteArray> before;
};

} // namespace

TEST_F(DocumentStorageTest, SaveOfAPartTooLargeToOpenAgainIsRefused)
{
    // 300 topics sharing one note of a mebibyte: a body of over 300 MiB.
    const Document huge = documentWithNotes(300, QString(1 << 20, QLatin1Char('n')));
    QString error;
    EXPECT_FALSE(writeDocumentPackage(huge, path, &error));
    EXPECT_TRUE(error.contains("“Contents.plist”") && error.contains("256 MB")) << error.toStdString();
    EXPECT_EQ(snapshot(folder.path()), before);
}

TEST_F(DocumentStorageTest, SaveErrorsNameTheMember)
{
    QString error;
    {
        // The limit and the signal handler belong to the whole process, so this scope holds just
        // the save. A note of 8192 characters cannot fit into 4096 bytes, so the body is the part
        // that fails.
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(writeDocumentPackage(documentWithNotes(1, QString(8192, QLatin1Char('n'))), path, &error));
    }
    // The reason is taken from strerror, so the comparison holds in whatever language the system
    // reports errors.
    EXPECT_EQ(error, "Contents.plist: " + QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(snapshot(folder.path()), before);
}

TEST_F(DocumentStorageTest, BodyThatDoesNotDecodeRefusesThePackageAndWritesNothing)
{
    QFile contents(path + "/Contents.plist");
    ASSERT_TRUE(contents.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The text stops inside an open dictionary, so the body cannot be parsed to its end. The
    // package's other parts stay as the fixture wrote them.
    contents.write("<plist><dict><key>Topics</key><array><dict>");
    contents.close();
    // The damage is part of this record, so `before` no longer fits and the check below needs its
    // own.
    const QMap<QString, QByteArray> damaged = snapshot(folder.path());
    QString error;
    EXPECT_FALSE(readDocumentPackage(path, &error));
    EXPECT_TRUE(error.startsWith("The document is damaged: its part “Contents.plist”")) << error.toStdString();
    EXPECT_EQ(snapshot(folder.path()), damaged);
}

TEST_F(DocumentStorageTest, LinksAreSavedThroughOnlyToAPackage)
{
    // A failed ASSERT inside a lambda returns from the lambda alone; the test itself goes on.
    const auto write = [](const QString &file, const QByteArray &bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    const auto link = [&](const QString &target, const QString &name) {
        // A relative target is resolved from the folder holding the link, so "." in
        // Loose/Map.corvantis means Loose. The target need not exist, which allows the dangling
        // link.
        ASSERT_TRUE(QFile::link(target, folder.filePath(name))) << name.toStdString();
    };
    QDir().mkpath(folder.filePath("Photos"));
    write(folder.filePath("Photos/beach.jpg"), "beach");
    write(folder.filePath("Photos/hills.jpg"), "hills");
    // A folder beside a package's members, reached by a link to ".".
    QDir().mkpath(folder.filePath("Loose"));
    for (const char *member : {"Info.plist", "Contents.plist", "ViewState.plist", "Theme.plist", "letter.txt"})
        write(folder.filePath("Loose/") + member, member);
    QDir().mkpath(folder.filePath("Album.corvantis"));
    write(folder.filePath("Album.corvantis/beach.jpg"), "beach");
    link("Photos", "Holiday.corvantis");
    link(".", "Loose/Map.corvantis");
    link("Holiday.corvantis", "Hop");
    link("Hop", "Chain.corvantis");
    link("Nowhere.corvantis", "Dangling.corvantis");
    link("Album.corvantis", "Shelf.corvantis");
    const QMap<QString, QByteArray> untouched = snapshot(folder.path());

    // The targets end, in order, at a plain folder, a folder with loose members and a letter, the
    // plain folder again through three links, nothing, and a folder with just a picture, by link
    // and directly. The name's ending alone must not make any of them a package.
    for (const char *refused : {"Holiday.corvantis", "Loose/Map.corvantis", "Chain.corvantis", "Dangling.corvantis",
                                "Shelf.corvantis", "Album.corvantis"}) {
        const QString target = folder.filePath(refused);
        QString error;
        EXPECT_FALSE(writeDocumentPackage(documentWithNotes(1, "new"), target, &error)) << refused;
        // The message gives the path the caller asked for, not the folder its links lead to.
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(target))) << error.toStdString();
        EXPECT_EQ(snapshot(folder.path()), untouched) << refused;
    }

    // A chain of links that ends at a package saves into it and stays.
    link("Plan.corvantis", "Step");
    link("Step", "Linked.corvantis");
    QString error;
    ASSERT_TRUE(writeDocumentPackage(documentWithNotes(2, "new"), folder.filePath("Linked.corvantis"), &error))
        << error.toStdString();
    EXPECT_TRUE(QFileInfo(folder.filePath("Linked.corvantis")).isSymLink());
    EXPECT_TRUE(QFileInfo(folder.filePath("Step")).isSymLink());
    // Reading by the package's own path shows that the save went through both links. The fixture's
    // package had one topic, so two must be the new ones.
    const std::optional<Document> saved = readDocumentPackage(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->contents->topics->size(), 2);
    EXPECT_EQ(snapshot(folder.filePath("Photos")), (QMap<QString, QByteArray>{{"/beach.jpg", "beach"}, {"/hills.jpg", "hills"}}));
}

TEST_F(DocumentStorageTest, OpenDuringAnotherProgramsSaveWaitsForIt)
{
    // The other program: stops between moving the package aside and moving
    // its new one in, until told to go on.
    const QString signalPath = qEnvironmentVariable("CORVANTIS_SAVE_SIGNALS");
    // Only the second process has this variable set. It runs the fixture too, but saves into the
    // first process's package, not its own.
    if (!signalPath.isEmpty()) {
        SafeSave::setPauseForTesting([&](SafeSave::SwapStep step) {
            if (step != SafeSave::SwapStep::MoveNewIntoPlace)
                return;
            QFile(signalPath + "/between").open(QIODevice::WriteOnly);
            while (!QFile::exists(signalPath + "/go"))
                QThread::msleep(5);
        });
        QString error;
        EXPECT_TRUE(writeDocumentPackage(documentWithNotes(2, "theirs"), qEnvironmentVariable("CORVANTIS_SAVE_PACKAGE"),
                                         &error))
            << error.toStdString();
        // The hook refers to the local `signalPath`, so it is removed before that goes out of
        // scope.
        SafeSave::setPauseForTesting(nullptr);
        return;
    }
    QTemporaryDir signalFolder;
    QProcessEnvironment environment;
    environment.insert("CORVANTIS_SAVE_SIGNALS", signalFolder.path());
    environment.insert("CORVANTIS_SAVE_PACKAGE", path);
    const std::unique_ptr<QProcess> saver = testing::startThisTestAgain({}, environment);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(signalFolder.filePath("between")); }, 30000));
    // The missing package proves that the other process stands in the gap, where an open that did
    // not wait would find nothing.
    ASSERT_FALSE(QFile::exists(path));
    // Told to go on only once this open has begun.
    std::thread go([&] {
        QThread::msleep(200);
        QFile(signalFolder.filePath("go")).open(QIODevice::WriteOnly);
    });
    QString error;
    const std::optional<Document> read = readDocumentPackage(path, &error);
    // Joined before any ASSERT can return, since destroying a thread that is still joinable ends
    // the program.
    go.join();
    testing::expectPassed(*saver);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->contents->topics->size(), 2);
}

TEST_F(DocumentStorageTest, BodyOverTheSizeCapIsTooLargeRatherThanDamaged)
{
    // A sparse file: its size is all that is looked at.
    QFile contents(path + "/Contents.plist");
    ASSERT_TRUE(contents.open(QIODevice::ReadWrite));
    // 300 * 1024 * 1024 is 314,572,800 bytes, reported as 300 MB, so the message counts a megabyte
    // as 1024 * 1024 bytes.
    ASSERT_TRUE(contents.resize(300 * 1024 * 1024));
    contents.close();
    QString error;
    EXPECT_FALSE(readDocumentPackage(path, &error));
    EXPECT_EQ(error, QString::fromUtf8("The document’s part “Contents.plist” is 300 MB, larger than this program can "
                                       "open (256 MB)."));
}

} // namespace corvantis

namespace corvantis {
namespace {

quint64 inodeOf(const QString &path)
{
    // Yields 0 when the file cannot be examined.
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A save of a body that is as it was read takes the body's file as it is
// (linked, not encoded again); an edited body, or one whose file another
// program replaced since, is encoded from the topics.
TEST_F(DocumentStorageTest, AnUnchangedBodyIsSavedFromItsFile)
{
    const QString body = path + "/Contents.plist";
    std::optional<Document> document = readDocumentPackage(path);
    ASSERT_TRUE(document);

    const quint64 readInode = inodeOf(body);
    document->viewState->zoomScale = 2.0;
    ASSERT_TRUE(writeDocumentPackage(*document, path));
    // The same inode means the new package holds the very same file, not an equal copy. The
    // changed zoom belongs to the view state, so it must not cause the body to be encoded.
    EXPECT_EQ(inodeOf(body), readInode);
    EXPECT_EQ(bytesOf(body), before.value("/Plan.corvantis/Contents.plist"));

    (*document->contents->topics)[0].note = QStringLiteral("edited");
    ASSERT_TRUE(writeDocumentPackage(*document, path));
    const quint64 editedInode = inodeOf(body);
    EXPECT_NE(editedInode, readInode);
    EXPECT_TRUE(bytesOf(body).contains("edited"));
    // Saved once, the edited body is the stored one.
    ASSERT_TRUE(writeDocumentPackage(*document, path));
    EXPECT_EQ(inodeOf(body), editedInode);

    // Another program puts its own body in place: ours is written again.
    {
        // QSaveFile writes a separate file and renames it over the body on commit, so the path
        // leads to another inode afterwards.
        QSaveFile theirs(body);
        ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
        // Both words have six letters, so the replaced body keeps its length and size alone cannot
        // give the change away.
        theirs.write(bytesOf(body).replace("edited", "theirs"));
        ASSERT_TRUE(theirs.commit());
    }
    ASSERT_TRUE(writeDocumentPackage(*document, path));
    EXPECT_TRUE(bytesOf(body).contains("edited"));
    const std::optional<Document> reread = readDocumentPackage(path);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->contents, document->contents);
}

} // namespace corvantis
