/*
 * Checks what the user sees when a file picked in the import dialog is refused. Each table row
 * describes a file to create and a piece of the expected explanation. The test writes the file,
 * emits the dialog's selection signal in place of a user's choice, then looks for one visible
 * message box under the window and an unchanged document.
 */
#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemFlattening.h"
#include "canvas/state/WindowContext.h"
#include "document/DocumentModel.h"
#include "document/ImportableImage.h"
#include "window/ImageImporter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace corvantis {
namespace {

struct RefusedFile
{
    // Also looked for in the alert's text, and the source of the test's name.
    const char *name;
    QByteArray bytes;
    qint64 size; // -1: as written; -2: not written at all
    // Only a fragment: the alert's informative text has to contain it.
    const char *reason;
};

class ImageImporterRefusal : public ::testing::TestWithParam<RefusedFile>
{
};

// A file picked in the dialog that cannot become the topic's image: the
// window tells which file and why, and the document stays as it was.
TEST_P(ImageImporterRefusal, NamesTheFileAndTheReason)
{
    const RefusedFile &refused = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(refused.name));
    // With -2 the path is still passed on, but nothing exists there.
    if (refused.size != -2) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(refused.bytes);
        // Sparse past the size limit, so it costs no disk.
        if (refused.size >= 0)
            file.resize(refused.size);
    }
    Document document = Document::makeNew();
    Topic root(QStringLiteral("root"));
    document.contents->topics = QList<Topic>{root};
    DocumentModel model(document);
    Canvas canvas;
    WindowContext context(&model, &canvas);
    canvas.setItems(flattenCanvasItems(model));
    canvas.setSelection({QStringLiteral("root")});

    QWidget window;
    // The cast gives null if the importer is not a QFileDialog, and the assertion then stops the
    // test before the signal is emitted.
    auto *dialog = qobject_cast<QFileDialog *>(makeImageImporter(context, &window));
    ASSERT_TRUE(dialog);
    emit dialog->fileSelected(path);
    // Lets pending events run, so an alert that is opened or shown through the event loop is there
    // to be found.
    QCoreApplication::processEvents();

    const QList<QMessageBox *> alerts = window.findChildren<QMessageBox *>();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first()->isVisible());
    EXPECT_TRUE(alerts.first()->text().contains(QString::fromLatin1(refused.name)))
        << alerts.first()->text().toStdString();
    EXPECT_TRUE(alerts.first()->informativeText().contains(QString::fromLatin1(refused.reason)))
        << alerts.first()->informativeText().toStdString();
    EXPECT_EQ(model.undoStack()->count(), 0);
    EXPECT_FALSE(model.document().contents->topics->first().imageName);
    delete dialog;
}

// The huge file holds a lone "x" stretched past the limit, so it is no image either. Expecting
// "larger than" therefore requires the size to be reported ahead of the content.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageImporterRefusal,
    ::testing::Values(RefusedFile{"notes.png", "this is no image", -1, "not an image"},
                      RefusedFile{"empty.png", "", -1, "not an image"},
                      RefusedFile{"huge.png", "x", kMaxImportedImageSize + 1, "larger than"},
                      RefusedFile{"missing.png", "", -2, "does not exist"}),
    [](const ::testing::TestParamInfo<RefusedFile> &info) {
        // Test names may not contain a dot, so the part before the first one is used: "notes.png"
        // becomes "notes". These parts must stay unique within the table.
        return QString::fromLatin1(info.param.name).section(u'.', 0, 0).toStdString();
    });

} // namespace
} // namespace corvantis
