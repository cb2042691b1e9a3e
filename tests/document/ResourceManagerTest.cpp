/*
 * Checks how ResourceManager stores, reads, removes and restores image files in a PackageFolder it
 * shares with its creator. Adding and removing record a step on an undo stack when one is passed
 * and something really changed; otherwise the stack stays as it was. Most tests use a folder held
 * in memory, while those about file names and vanished files first save a package and read it
 * back. The last test joins an image and a topic change in a DocumentModel into a single undo
 * step.
 */
#include "document/PackageTestSupport.h"

#include "document/DocumentModel.h"
#include "document/ResourceManager.h"
#include "model/Uuid.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

// The manager is built on `m_folder`, so tests can look at the folder directly to see what the
// manager did, or put entries there behind its back.
class PackageResources : public ::testing::Test
{
protected:
    // A manager over the Resources of a package saved to `path` and read back,
    // whose files stay on disk until read.
    static ResourceManager onDisk(const QString &path, const std::shared_ptr<PackageFolder> &resources,
                                  const PackageFolder &otherMembers = PackageFolder())
    {
        // A copy, so the caller's package does not gain the "Resources" entry.
        PackageFolder package = otherMembers;
        package.insert("Resources", resources);
        EXPECT_TRUE(package.write(path));
        const std::optional<PackageFolder> reread = PackageFolder::read(path);
        EXPECT_TRUE(reread);
        // If the package could not be read back, the manager gets no folder and answers every
        // request with nothing, while the failure above is already recorded.
        return ResourceManager(reread ? reread->folder("Resources") : nullptr);
    }

    std::shared_ptr<PackageFolder> m_folder = std::make_shared<PackageFolder>();
    // Must stay below `m_folder`: members are initialised in the order they are declared, and this
    // one takes the folder's pointer.
    ResourceManager m_manager{m_folder};
    // Declared last and therefore destroyed first, so the recorded steps go before the manager and
    // the folder.
    QUndoStack m_undo;
};

} // namespace

TEST_F(PackageResources, StoresEachAddUnderItsOwnNameAndReadsItBack)
{
    const std::optional<QString> first = m_manager.addResource("same bytes");
    const std::optional<QString> second = m_manager.addResource("same bytes");
    ASSERT_TRUE(first && second);
    // Equal bytes are not merged. Each add gets its own name, so removing one image leaves the
    // other in place.
    EXPECT_NE(*first, *second);
    // A UUID in text form: 32 hexadecimal digits and four hyphens.
    EXPECT_EQ(first->size(), 36);
    EXPECT_EQ(*first, first->toUpper());
    EXPECT_EQ(m_manager.resourceData(*first), QByteArray("same bytes"));
    EXPECT_EQ(m_folder->entries().size(), 2u);
    EXPECT_EQ(m_undo.count(), 0);
}

TEST_F(PackageResources, TakenPreferredNameGivesTheNameTheFolderChose)
{
    // Every generated name is now the same, so the second add asks for one that is taken. Callers
    // must use the name returned to them, as the folder may have picked another.
    ScopedUuidGenerator sameName([] { return QStringLiteral("11111111-2222-4333-8444-555555555555"); });
    ASSERT_EQ(m_manager.addResource("first"), QStringLiteral("11111111-2222-4333-8444-555555555555"));
    const std::optional<QString> second = m_manager.addResource("second", &m_undo);
    ASSERT_TRUE(second);
    EXPECT_NE(*second, QStringLiteral("11111111-2222-4333-8444-555555555555"));
    EXPECT_EQ(m_manager.resourceData(*second), QByteArray("second"));
    // The undo has to go by the name the folder chose; going by the preferred one, it would delete
    // the first image.
    m_undo.undo();
    EXPECT_EQ(m_manager.resourceData(*second), std::nullopt);
    EXPECT_EQ(m_manager.resourceData("11111111-2222-4333-8444-555555555555"), QByteArray("first"));
}

TEST_F(PackageResources, UndoOfAnAddRemovesTheFileAndRedoPutsItBackUnderItsName)
{
    const std::optional<QString> name = m_manager.addResource("image", &m_undo);
    ASSERT_TRUE(name);
    ASSERT_EQ(m_undo.count(), 1);
    EXPECT_EQ(m_manager.resourceData(*name), QByteArray("image"));

    m_undo.undo();
    EXPECT_EQ(m_manager.resourceData(*name), std::nullopt);
    EXPECT_TRUE(m_folder->isEmpty());
    m_undo.redo();
    EXPECT_EQ(m_manager.resourceData(*name), QByteArray("image"));
    EXPECT_EQ(m_folder->entries().size(), 1u);
    // A second undo after the redo shows that the file is put back in a way that can be taken out
    // again.
    m_undo.undo();
    EXPECT_EQ(m_manager.resourceData(*name), std::nullopt);
}

TEST_F(PackageResources, UndoOfARemoveRestoresTheBytesUnderTheOldName)
{
    // Added without the undo stack, so the removal is the only step recorded.
    const std::optional<QString> name = m_manager.addResource("image");
    ASSERT_TRUE(name);
    m_manager.removeResource(name, &m_undo);
    EXPECT_EQ(m_manager.resourceData(*name), std::nullopt);
    ASSERT_EQ(m_undo.count(), 1);

    // The folder no longer has the file at this point, so the bytes must come from the undo step
    // itself.
    m_undo.undo();
    EXPECT_EQ(m_manager.resourceData(*name), QByteArray("image"));
    m_undo.redo();
    EXPECT_EQ(m_manager.resourceData(*name), std::nullopt);
}

TEST_F(PackageResources, RestoreKeepsAFileThatTookTheName)
{
    m_folder->insert("Taken", PackageFile(QByteArray("newer")));
    // Restoring never overwrites: a file that has taken the name since is kept and the older bytes
    // are dropped.
    m_manager.restoreResource("Taken", "older");
    EXPECT_EQ(m_manager.resourceData("Taken"), QByteArray("newer"));
    m_manager.restoreResource("Free", "older");
    EXPECT_EQ(m_manager.resourceData("Free"), QByteArray("older"));
}

TEST_F(PackageResources, RemovingWhatIsNotThereRecordsNothing)
{
    m_folder->insert("Folder", std::make_shared<PackageFolder>());
    // No name, an unknown name and the name of a folder all leave the stack alone. A step recorded
    // here would give the user an undo that changes nothing.
    m_manager.removeResource(std::nullopt, &m_undo);
    m_manager.removeResource(QStringLiteral("Missing"), &m_undo);
    m_manager.removeResource(QStringLiteral("Folder"), &m_undo);
    EXPECT_EQ(m_undo.count(), 0);
    EXPECT_TRUE(m_folder->find("Folder"));
    EXPECT_EQ(m_manager.resourceData("Folder"), std::nullopt);
}

TEST_F(PackageResources, WithoutAFolderNothingIsStoredOrRead)
{
    // A manager without a folder accepts every call: adding returns no name and records no step,
    // and the others do nothing.
    ResourceManager none;
    EXPECT_EQ(none.addResource("bytes", &m_undo), std::nullopt);
    EXPECT_EQ(m_undo.count(), 0);
    none.removeResource(QStringLiteral("x"), &m_undo);
    none.restoreResource("x", "bytes");
    EXPECT_EQ(none.resourceData("x"), std::nullopt);
}

TEST_F(PackageResources, NamesThatCouldLeaveTheFolderAreNeverOpened)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Images.corvantis");
    auto resources = std::make_shared<PackageFolder>();
    resources->insert("Image", PackageFile(QByteArray("inside")));
    // This file lies in the package beside "Resources", so "../Info.plist" and the absolute path
    // lead to something that exists. Getting nothing back therefore means the name was refused,
    // not that no file was there.
    PackageFolder secret;
    secret.insert("Info.plist", PackageFile(QByteArray("secret")));
    ResourceManager manager = onDisk(path, resources, secret);

    EXPECT_EQ(manager.resourceData("Image"), QByteArray("inside"));
    const QStringList unsafe = {"", ".", "..", "../Info.plist", "Image/..", path + "/Info.plist", "Ima\\ge"};
    for (const QString &name : unsafe) {
        EXPECT_EQ(manager.resourceData(name), std::nullopt) << name.toStdString();
        manager.removeResource(name, &m_undo);
    }
    // The zero character is appended separately because a literal would end at it. File functions
    // that take C strings would stop there and open "Image".
    EXPECT_EQ(manager.resourceData(QString("Image") + QChar(0)), std::nullopt);
    EXPECT_EQ(m_undo.count(), 0);
    EXPECT_EQ(manager.resourceData("Image"), QByteArray("inside"));
}

TEST_F(PackageResources, FileGoneFromDiskReadsNothingAndIsNotRemoved)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Images.corvantis");
    auto resources = std::make_shared<PackageFolder>();
    resources->insert("Image", PackageFile(QByteArray("bytes")));
    ResourceManager manager = onDisk(path, resources);
    ASSERT_TRUE(manager.folder());
    ASSERT_TRUE(manager.folder()->file("Image")->isOnDisk());
    // Held open, the file would stay readable: known only by its path, it
    // is gone with its name.
    manager.folder()->insert("Image", PackageFile::onDisk(path + "/Resources/Image", 5));
    ASSERT_TRUE(QFile::remove(path + "/Resources/Image"));

    EXPECT_EQ(manager.resourceData("Image"), std::nullopt);
    // Undoing a removal needs the bytes, and they can no longer be read. The entry is therefore
    // kept and no step recorded.
    manager.removeResource(QStringLiteral("Image"), &m_undo);
    EXPECT_EQ(m_undo.count(), 0);
    EXPECT_TRUE(manager.folder()->find("Image"));
}

TEST_F(PackageResources, ImageAndTopicChangeUndoAsOneStep)
{
    DocumentModel model(Document::makeNew());
    QUndoStack *undo = model.undoStack();
    const Document before = model.document();

    // The added image and the changed document each record a step; the macro joins them, so one
    // undo takes back both and no topic is left naming a missing image.
    undo->beginMacro(QStringLiteral("Add Image"));
    const std::optional<QString> name = model.document().resourceManager->addResource("picture", undo);
    ASSERT_TRUE(name);
    Document next = model.document();
    Topic topic(QStringLiteral("T1"));
    topic.imageName = name;
    // The topic is added to a copy, so the model changes only through setDocument, which records
    // the step.
    next.contents->topics->append(topic);
    model.setDocument(next);
    undo->endMacro();
    ASSERT_EQ(undo->count(), 1);

    undo->undo();
    EXPECT_EQ(model.document(), before);
    // `before` shares its resource manager with the current document, so the two compare equal
    // whatever the folder holds. The image has to be looked up separately.
    EXPECT_EQ(before.resourceManager->resourceData(*name), std::nullopt);
    undo->redo();
    EXPECT_EQ(model.document(), next);
    EXPECT_EQ(before.resourceManager->resourceData(*name), QByteArray("picture"));
}
