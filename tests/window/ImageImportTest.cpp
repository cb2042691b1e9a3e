/*
 * Checks that importing a picture stores it in the document's resources, assigns it to the
 * selected topics and forms a single undo step. The fixture builds a small document, keeps a
 * handle on its resource manager and writes a red PNG to disk; tests set the canvas selection,
 * call importImage and compare topic image names with stored files. Undo and redo must move both
 * together, so that no topic names a file that is gone. Refused files must leave document,
 * storage, undo stack and selection alone. A last test grabs the rendered canvas to see that the
 * drawn picture follows undo and redo too.
 */
#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemFlattening.h"
#include "document/DocumentModel.h"
#include "document/PackageFolder.h"
#include "document/ResourceManager.h"
#include "window/ImageImport.h"
#include "canvas/state/WindowContext.h"
#include "support/ImageBytes.h"
#include "canvas/view/RenderHarness.h"
#include "canvas/view/TopicImageItem.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

// The label repeats the identifier; parent and image name stay unset unless given.
Topic topic(const QString &identifier, const std::optional<QString> &parent = std::nullopt,
            const std::optional<QString> &imageName = std::nullopt)
{
    Topic made(identifier);
    made.parentIdentifier = parent;
    made.imageName = imageName;
    made.label = identifier;
    return made;
}

using testing::pngBytes;

// A map with a root and children A to D; B and C show images of their own
// ("old-b", "old-c"), and D shows the same image as C.
class ImageImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Document document = Document::makeNew();
        // Shared with the document given to the model below, so tests see the same storage that an
        // import writes to.
        resources = document.resourceManager;
        // Stored under fixed names that the topics below refer to. The bytes are no real pictures,
        // which is enough where only names and bytes are compared.
        resources->restoreResource(QStringLiteral("old-b"), QByteArray("B image"));
        resources->restoreResource(QStringLiteral("old-c"), QByteArray("C image"));
        Topic root = topic(QStringLiteral("root"));
        root.children = QList<Topic>{topic("A", "root"), topic("B", "root", QStringLiteral("old-b")),
                                     topic("C", "root", QStringLiteral("old-c")),
                                     topic("D", "root", QStringLiteral("old-c"))};
        document.contents->topics = QList<Topic>{root};
        model = std::make_unique<DocumentModel>(document);
        context = std::make_unique<WindowContext>(model.get(), &canvas);
        canvas.setItems(flattenCanvasItems(*model));

        imagePath = folder.filePath("picture.png");
        QFile file(imagePath);
        file.open(QIODevice::WriteOnly);
        // The file is closed and flushed when it goes out of scope at the end of SetUp, before a
        // test imports it.
        file.write(pngBytes(Qt::red));
    }

    // Index 0 is A and 3 is D. The topic is read from the model's current document on each call,
    // so it reflects undo and redo.
    const Topic &child(int index) const { return model->document().contents->topics->at(0).children->at(index); }
    // Image names of A to D in order, with "-" for a topic that has none.
    QStringList imageNames() const
    {
        QStringList names;
        for (int i = 0; i < 4; ++i)
            names.append(child(i).imageName.value_or(QStringLiteral("-")));
        return names;
    }
    // Names come in the order of entries(), and the tests compare whole lists, so their expected
    // lists depend on that order.
    QStringList storedFiles() const
    {
        QStringList names;
        for (const auto &entry : resources->folder()->entries())
            names.append(entry.first);
        return names;
    }

    QTemporaryDir folder;
    QString imagePath;
    Canvas canvas;
    std::shared_ptr<ResourceManager> resources;
    std::unique_ptr<DocumentModel> model;
    // Declared after the canvas and the model it points to, so it is destroyed before them.
    std::unique_ptr<WindowContext> context;
};

TEST_F(ImageImportTest, OneTopicGetsTheStoredImage)
{
    canvas.setSelection({QStringLiteral("A")});
    ASSERT_TRUE(importImage(*context, imagePath));

    // The import picks the stored name, so it is read back from the topic instead of being
    // assumed.
    const QString name = *child(0).imageName;
    EXPECT_EQ(resources->resourceData(name), pngBytes(Qt::red));
    EXPECT_EQ(imageNames(), (QStringList{name, "old-b", "old-c", "old-c"}));
    EXPECT_EQ(model->undoStack()->count(), 1);

    model->undoStack()->undo();
    EXPECT_EQ(imageNames(), (QStringList{"-", "old-b", "old-c", "old-c"}));
    // Undo takes the stored file away as well as the topic's reference; redo must bring it back
    // under the same name.
    EXPECT_FALSE(resources->resourceData(name));
    model->undoStack()->redo();
    EXPECT_EQ(child(0).imageName, name);
    EXPECT_TRUE(resources->resourceData(name));
}

TEST_F(ImageImportTest, SelectedTopicsShareOneFileAndFreedImagesGo)
{
    // Covers three cases at once: A has no image, B is the only user of its image, and C shares
    // its image with the unselected D.
    canvas.setSelection({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    const QStringList before = storedFiles();
    ASSERT_TRUE(importImage(*context, imagePath));

    const QString name = *child(0).imageName;
    EXPECT_EQ(imageNames(), (QStringList{name, name, name, "old-c"}));
    // B's image is named by nobody now; C's is still D's.
    EXPECT_EQ(storedFiles(), (QStringList{name, "old-c"}));
    EXPECT_EQ(model->undoStack()->count(), 1);

    // One step undoes it all: every topic names a file that is there.
    model->undoStack()->undo();
    EXPECT_EQ(imageNames(), (QStringList{"-", "old-b", "old-c", "old-c"}));
    EXPECT_EQ(storedFiles(), before);
    EXPECT_EQ(resources->resourceData(QStringLiteral("old-b")), QByteArray("B image"));
    // A new stack is clean at index 0, so being clean again shows that a single undo went all the
    // way back.
    EXPECT_TRUE(model->undoStack()->isClean());
}

TEST_F(ImageImportTest, ImageSharedOnlyBySelectedTopicsIsRemovedOnce)
{
    // Both users of "old-c" change in one import, so the file loses its last reference only when
    // the two are counted together.
    canvas.setSelection({QStringLiteral("C"), QStringLiteral("D")});
    ASSERT_TRUE(importImage(*context, imagePath));
    const QString name = *child(2).imageName;
    EXPECT_EQ(imageNames(), (QStringList{"-", "old-b", name, name}));
    EXPECT_EQ(storedFiles(), (QStringList{name, "old-b"}));
}

TEST_F(ImageImportTest, WithoutSelectionTheFileIsStillStored)
{
    ASSERT_TRUE(importImage(*context, imagePath));
    EXPECT_EQ(imageNames(), (QStringList{"-", "old-b", "old-c", "old-c"}));
    // The two old images plus the new one, which no topic names.
    EXPECT_EQ(storedFiles().size(), 3);
}

TEST_F(ImageImportTest, RefusedFilesChangeNothing)
{
    const QString text = folder.filePath("notes.png");
    QFile textFile(text);
    textFile.open(QIODevice::WriteOnly);
    textFile.write("this is no image");
    textFile.close();
    // Past the size limit; sparse, so it costs no disk.
    const QString huge = folder.filePath("huge.png");
    QFile hugeFile(huge);
    hugeFile.open(QIODevice::WriteOnly);
    hugeFile.write(pngBytes(Qt::blue));
    // One byte over the limit, the smallest size to be refused. The file begins with real PNG
    // bytes, so its length is what sets it apart from an importable one.
    hugeFile.resize(kMaxImportedImageSize + 1);
    hugeFile.close();

    canvas.setSelection({QStringLiteral("A"), QStringLiteral("B")});
    const Document before = model->document();
    const QStringList filesBefore = storedFiles();
    // Text under an image's name, an oversized file, a missing file and a directory. The state is
    // compared after each, so a failure points to the path that caused it.
    for (const QString &path : {text, huge, folder.filePath("missing.png"), folder.path()}) {
        EXPECT_FALSE(importImage(*context, path)) << path.toStdString();
        EXPECT_EQ(model->document(), before);
        EXPECT_EQ(storedFiles(), filesBefore);
        EXPECT_EQ(model->undoStack()->count(), 0);
        EXPECT_EQ(canvas.selection(), (QSet<QString>{"A", "B"}));
    }
}

TEST_F(ImageImportTest, DocumentWithoutResourcesFolderTakesNothing)
{
    Document bare = model->document();
    // A default-constructed manager takes the place of the one that holds the folder; the topics
    // stay the same.
    bare.resourceManager = std::make_shared<ResourceManager>();
    model->replaceDocument(bare);
    // The items are flattened again because the model now holds another document.
    canvas.setItems(flattenCanvasItems(*model));
    canvas.setSelection({QStringLiteral("A")});
    EXPECT_FALSE(importImage(*context, imagePath));
    EXPECT_EQ(model->undoStack()->count(), 0);
    EXPECT_FALSE(child(0).imageName);
}

// What the canvas draws in the middle of the topic's image square; black
// when it shows no image.
QColor drawnImageColour(const testing::CanvasViewHarness &harness, const QString &identifier)
{
    testing::settle();
    for (QGraphicsItem *child : harness.item(identifier)->childItems()) {
        if (auto *image = dynamic_cast<TopicImageItem *>(child)) {
            // Mapped from item to scene to view, so the sampled pixel follows the view's scrolling
            // and zoom.
            const QPoint middle = harness.view->mapFromScene(image->mapToScene(image->boundingRect().center()));
            return harness.view->grab().toImage().pixelColor(middle);
        }
    }
    // Differs from the blue and red used below, so a missing picture cannot pass for either.
    return Qt::black;
}

TEST(ImageImportDrawingTest, UndoAndRedoOfAReplacedImageDrawTheirPictures)
{
    Document document = testing::documentWith(
        {testing::labelled("root", "Root", {}, std::nullopt, {topic("A", "root", QStringLiteral("old-a"))})});
    document.resourceManager->restoreResource(QStringLiteral("old-a"), pngBytes(Qt::blue));
    testing::CanvasViewHarness harness(document);
    harness.loaded();
    QTemporaryDir folder;
    const QString path = folder.filePath("picture.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pngBytes(Qt::red));
    // Closed by hand because the file object is still in scope during the import, and buffered
    // bytes might not be on disk yet.
    file.close();
    // Without this starting point, blue after an undo would not prove that the old picture came
    // back.
    ASSERT_EQ(drawnImageColour(harness, "A"), QColor(Qt::blue));

    harness.canvas.setSelection({QStringLiteral("A")});
    ASSERT_TRUE(importImage(harness.context, path));
    EXPECT_EQ(drawnImageColour(harness, "A"), QColor(Qt::red));
    QUndoStack *undo = harness.model.undoStack();
    // The second round undoes a redone import, so pictures must also survive being removed and
    // restored repeatedly.
    for (int round = 0; round < 2; ++round) {
        undo->undo();
        EXPECT_EQ(drawnImageColour(harness, "A"), QColor(Qt::blue)) << round;
        undo->redo();
        EXPECT_EQ(drawnImageColour(harness, "A"), QColor(Qt::red)) << round;
    }
}

} // namespace
} // namespace corvantis
