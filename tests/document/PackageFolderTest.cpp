/*
 * Covers PackageFolder, a tree of named files and folders that is saved as a directory and read
 * back with its files left on disk. The saving tests write a sample package, read it, then change,
 * move or delete things around it and save again; they check the bytes on disk and also where the
 * entries point afterwards. The reading tests put limits, links, special files and odd names in
 * the way. Each test works in a temporary directory of its own.
 */
#include "document/PackageFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvantis;

namespace {

// Returns void because ASSERT needs it. A failure ends only this helper, not the test that called
// it. The file is closed on return, so the bytes can be read right after the call.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Two paths with the same inode number on one file system are the same file, which tells a hard
// link from a copy. Gives 0 when there is nothing at the path.
ino_t inodeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Separate marker texts tell an entry that does not exist from one whose bytes cannot be read, so
// a failed comparison shows which it was.
QByteArray contents(const PackageFolder &folder, const QString &name)
{
    const PackageFile *file = folder.file(name);
    if (!file)
        return "<no file>";
    const std::optional<QByteArray> bytes = file->read();
    return bytes ? *bytes : "<unreadable>";
}

// A package as the document writes it: members in memory, images in a
// shared Resources folder.
PackageFolder samplePackage(const std::shared_ptr<PackageFolder> &resources)
{
    PackageFolder package;
    package.insert("Info.plist", PackageFile(QByteArray("info")));
    package.insert("Contents.plist", PackageFile(QByteArray("contents")));
    package.insert("Resources", resources);
    package.insert("QuickLook", std::make_shared<PackageFolder>());
    return package;
}

class PackageFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The length is given because the bytes contain a zero, where a plain C string would end.
        resources->insert("IMAGE-1", PackageFile(QByteArray("\x89PNG\0\xff", 6)));
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    std::shared_ptr<PackageFolder> resources = std::make_shared<PackageFolder>();
};

} // namespace

TEST_F(PackageFolderTest, WrittenPackageReadsBackWithFilesLeftOnDisk)
{
    PackageFolder package = samplePackage(resources);
    QString error;
    ASSERT_TRUE(package.write(path("Map.corvantis"), &error)) << error.toStdString();

    const std::optional<PackageFolder> read = PackageFolder::read(path("Map.corvantis"), &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->entries().size(), 4u);
    EXPECT_EQ(contents(*read, "Info.plist"), "info");
    ASSERT_TRUE(read->folder("QuickLook"));
    EXPECT_TRUE(read->folder("QuickLook")->isEmpty());
    const std::shared_ptr<PackageFolder> images = read->folder("Resources");
    ASSERT_TRUE(images);
    const PackageFile *image = images->file("IMAGE-1");
    ASSERT_TRUE(image);
    // Reading a package notes only path and size; the bytes are fetched by the read() further
    // down.
    EXPECT_TRUE(image->isOnDisk());
    EXPECT_EQ(image->size(), 6);
    EXPECT_EQ(contents(*images, "IMAGE-1"), QByteArray("\x89PNG\0\xff", 6));
    // Looking up a folder as a file, or a file as a folder, finds nothing.
    EXPECT_EQ(read->file("Resources"), nullptr);
    EXPECT_EQ(read->folder("Info.plist"), nullptr);
}

TEST_F(PackageFolderTest, ResavingLinksUnchangedFilesInsteadOfCopying)
{
    ASSERT_TRUE(samplePackage(resources).write(path("Map.corvantis")));
    const QString imagePath = path("Map.corvantis/Resources/IMAGE-1");
    // Taken before the save, while the first file still exists. A copy made next to it would have
    // to get another number.
    const ino_t before = inodeOf(imagePath);

    std::optional<PackageFolder> read = PackageFolder::read(path("Map.corvantis"));
    ASSERT_TRUE(read);
    read->insert("Info.plist", PackageFile(QByteArray("changed")));
    QString error;
    ASSERT_TRUE(read->write(path("Map.corvantis"), &error)) << error.toStdString();

    EXPECT_EQ(inodeOf(imagePath), before);
    EXPECT_EQ(bytesOf(imagePath), QByteArray("\x89PNG\0\xff", 6));
    EXPECT_EQ(bytesOf(path("Map.corvantis/Info.plist")), "changed");
    // Hidden entries are listed too, so a working folder left behind by the save would show up
    // here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Map.corvantis"});
}

TEST_F(PackageFolderTest, AfterSaveAsTheFirstPackageIsNoLongerNeeded)
{
    ASSERT_TRUE(samplePackage(resources).write(path("First.corvantis")));
    std::optional<PackageFolder> read = PackageFolder::read(path("First.corvantis"));
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->write(path("Second.corvantis")));
    // From here on the save can succeed only if the previous write moved the entries over to the
    // second package.
    ASSERT_TRUE(QDir(path("First.corvantis")).removeRecursively());

    QString error;
    // Source and target are now the same package, so the files must be taken over before the old
    // folder is replaced.
    ASSERT_TRUE(read->write(path("Second.corvantis"), &error)) << error.toStdString();
    EXPECT_EQ(bytesOf(path("Second.corvantis/Resources/IMAGE-1")), QByteArray("\x89PNG\0\xff", 6));
    // The shared Resources folder follows the saved package too.
    EXPECT_TRUE(read->folder("Resources")->file("IMAGE-1")->sourcePath().startsWith(path("Second.corvantis")));
}

TEST_F(PackageFolderTest, FileThatIsReallyGoneIsNamedAndTheRestSaved)
{
    ASSERT_TRUE(samplePackage(resources).write(path("Map.corvantis")));
    std::optional<PackageFolder> read = PackageFolder::read(path("Map.corvantis"));
    ASSERT_TRUE(read);
    // An image known only by a path where nothing is any more.
    read->folder("Resources")->insert("GONE", PackageFile::onDisk(path("nowhere"), 3));
    read->insert("Info.plist", PackageFile(QByteArray("changed")));

    QString error;
    QStringList leftOut;
    // A file that is gone does not fail the save. It is reported in leftOut, by its path inside
    // the package followed by a reason.
    ASSERT_TRUE(read->write(path("Map.corvantis"), &error, nullptr, &leftOut)) << error.toStdString();
    ASSERT_EQ(leftOut.size(), 1);
    EXPECT_TRUE(leftOut.first().startsWith("Resources/GONE: ")) << leftOut.first().toStdString();
    EXPECT_EQ(bytesOf(path("Map.corvantis/Info.plist")), "changed");
    EXPECT_EQ(bytesOf(path("Map.corvantis/Resources/IMAGE-1")), QByteArray("\x89PNG\0\xff", 6));
    EXPECT_FALSE(QFile::exists(path("Map.corvantis/Resources/GONE")));
    // The entry stays, for the topics that name it.
    EXPECT_TRUE(read->folder("Resources")->file("GONE"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Map.corvantis"});
}

TEST_F(PackageFolderTest, ImagesSaveWhereverThePackageWent)
{
    const QByteArray image("\x89PNG\0\xff", 6);
    ASSERT_TRUE(samplePackage(resources).write(path("Map.corvantis")));
    std::optional<PackageFolder> read = PackageFolder::read(path("Map.corvantis"));
    ASSERT_TRUE(read);
    // Moved while open; and another program then took the image away.
    ASSERT_TRUE(QDir().rename(path("Map.corvantis"), path("Moved.corvantis")));
    ASSERT_TRUE(QFile::remove(path("Moved.corvantis/Resources/IMAGE-1")));

    // First onto the moved package, which no longer has the image, then to a new place. By now no
    // path in the directory leads to the image, so the package that was read must have kept its
    // own hold on the bytes.
    for (const char *target : {"Moved.corvantis", "Copy.corvantis"}) {
        QString error;
        QStringList leftOut;
        ASSERT_TRUE(read->write(path(target), &error, nullptr, &leftOut)) << target << error.toStdString();
        EXPECT_TRUE(leftOut.isEmpty()) << leftOut.join(' ').toStdString();
        EXPECT_EQ(bytesOf(path(target) + "/Resources/IMAGE-1"), image) << target;
    }
    ASSERT_TRUE(QDir(path("Moved.corvantis")).removeRecursively());
    // The last save went to Copy.corvantis, so renaming it makes the noted paths outdated once
    // more, this time with the target already holding the image.
    ASSERT_TRUE(QDir().rename(path("Copy.corvantis"), path("Again.corvantis")));
    ASSERT_TRUE(read->write(path("Again.corvantis")));
    EXPECT_EQ(bytesOf(path("Again.corvantis/Resources/IMAGE-1")), image);
    EXPECT_EQ(contents(*read->folder("Resources"), "IMAGE-1"), image);
}

TEST_F(PackageFolderTest, LimitsRefuseOversizedPackages)
{
    // Holds five entries (a, a/b, a/b/c, one, two), 20 bytes in all, and folders three levels
    // deep.
    const QString package = path("Big.corvantis");
    QDir().mkpath(package + "/a/b/c");
    writeBytes(package + "/one", QByteArray(10, 'x'));
    writeBytes(package + "/two", QByteArray(10, 'x'));

    struct Case
    {
        const char *what;
        PackageLimits limits;
    };
    // Each case sets a single limit to one below what the package needs and leaves the others at
    // their defaults, so only that limit can be the cause of the refusal.
    const Case cases[] = {
        {"file size", {.maxFileSize = 9}},
        {"total size", {.maxTotalSize = 19}},
        {"entries", {.maxEntries = 4}},
        {"depth", {.maxDepth = 2}},
    };
    for (const Case &c : cases) {
        QString error;
        EXPECT_FALSE(PackageFolder::read(package, &error, c.limits)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
    // The limits are inclusive: a package that meets all four exactly is still read.
    const PackageLimits exact{.maxFileSize = 10, .maxTotalSize = 20, .maxEntries = 5, .maxDepth = 3};
    EXPECT_TRUE(PackageFolder::read(package, nullptr, exact));
}

TEST_F(PackageFolderTest, SpecialFilesAndUnsafeNamesOnDiskAreLeftOut)
{
    const QString package = path("Odd.corvantis");
    QDir().mkpath(package);
    writeBytes(path("outside"), "secret");
    QDir().mkpath(path("outsideFolder"));
    writeBytes(package + "/plain", "kept");
    ASSERT_TRUE(QFile::link(path("outside"), package + "/link"));
    ASSERT_TRUE(QFile::link(path("outsideFolder"), package + "/folderLink"));
    // Opening a pipe for reading would wait until somebody writes to it, so the reader has to
    // leave it out without opening it that way.
    ASSERT_EQ(::mkfifo(QFile::encodeName(package + "/pipe").constData(), 0600), 0);
    writeBytes(package + "/back\\slash", "x");
    // A name that is no valid text cannot be opened again by its text.
    const int invalid = ::open(QFile::encodeName(package).append("/bad\xff").constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(invalid, 0);
    ::close(invalid);

    QString error;
    const std::optional<PackageFolder> read = PackageFolder::read(package, &error);
    ASSERT_TRUE(read) << error.toStdString();
    // Of the six entries made above, only the plain file is left.
    ASSERT_EQ(read->entries().size(), 1u);
    EXPECT_EQ(contents(*read, "plain"), "kept");
}

TEST_F(PackageFolderTest, FileReplacedByALinkIsNotFollowed)
{
    writeBytes(path("outside"), "secret");
    writeBytes(path("member"), "member");
    // Both files hold six bytes, so a comparison of sizes would not notice the exchange.
    const PackageFile file = PackageFile::onDisk(path("member"), 6);
    ASSERT_TRUE(QFile::remove(path("member")));
    ASSERT_TRUE(QFile::link(path("outside"), path("member")));
    QString error;
    EXPECT_FALSE(file.read(&error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(PackageFolderTest, HostileNamesAreRefused)
{
    PackageFolder folder;
    // The last name is built with an explicit length to keep the zero character inside it.
    for (const QString &name : {QString(), QString("."), QString(".."), QString("a/b"), QString("/etc"),
                                QString("a\\b"), QString("..\\x"), QString::fromUtf8("a\0b", 3)}) {
        QString error;
        EXPECT_FALSE(folder.insert(name, PackageFile(QByteArray("x")), &error)) << name.toStdString();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(folder.add(name, PackageFile(QByteArray("x"))));
    }
    EXPECT_TRUE(folder.isEmpty());
    // Only one or two dots have a special meaning as a name; three dots or a leading dot are
    // ordinary.
    EXPECT_TRUE(isSafeEntryName("..."));
    EXPECT_TRUE(isSafeEntryName(".hidden"));
}

TEST_F(PackageFolderTest, AddingUnderATakenNameChoosesAnother)
{
    // The fixture already holds IMAGE-1, so numbering starts at 2; the next call finds that taken
    // as well and goes on to 3.
    EXPECT_EQ(resources->add("IMAGE-1", PackageFile(QByteArray("second"))), "IMAGE-1 2");
    EXPECT_EQ(resources->add("IMAGE-1", PackageFile(QByteArray("third"))), "IMAGE-1 3");
    EXPECT_EQ(contents(*resources, "IMAGE-1 2"), "second");
    EXPECT_TRUE(resources->remove("IMAGE-1 2"));
    EXPECT_FALSE(resources->remove("IMAGE-1 2"));
}

TEST_F(PackageFolderTest, ReadingSomethingThatIsNoFolderFails)
{
    writeBytes(path("file.corvantis"), "not a folder");
    for (const QString &name : {QString("file.corvantis"), QString("missing.corvantis")}) {
        QString error;
        EXPECT_FALSE(PackageFolder::read(path(name), &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST_F(PackageFolderTest, FolderHoldingItselfFailsToSave)
{
    auto loop = std::make_shared<PackageFolder>();
    // The folder is now its own child, so a walk down the tree without a bound would never end.
    // Saving has to give up with an error and leave nothing at the target.
    loop->insert("self", loop);
    PackageFolder package;
    package.insert("Loop", loop);
    QString error;
    EXPECT_FALSE(package.write(path("Loop.corvantis"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path("Loop.corvantis")));
    // Breaks the circle of shared pointers, which would otherwise keep the folder alive for good.
    loop->remove("self");
}
