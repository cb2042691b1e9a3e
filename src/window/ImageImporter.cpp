#include "window/ImageImporter.h"

#include "window/ImageImport.h"
#include "canvas/state/WindowContext.h"

#include "document/ImportableImage.h"
#include "platform/widgets/FailureAlert.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QStandardPaths>

namespace corvantis {

namespace {

// Why the file at `path` was not taken, read again after the refusal.
QString refusalReason(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        //: Why an image was not inserted.
        return QCoreApplication::translate("DocumentView", "The file does not exist.");
    if (info.size() > kMaxImportedImageSize)
        //: Why an image was not inserted; %1 is the largest size in megabytes.
        return QCoreApplication::translate("DocumentView", "The file is larger than %1 MB.")
            .arg(kMaxImportedImageSize / (1024 * 1024));
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        //: Why an image was not inserted; %1 is the system's reason.
        return QCoreApplication::translate("DocumentView", "The file could not be read: %1").arg(file.errorString());
    if (!isImportableImage(file.read(kMaxImportedImageSize + 1)))
        //: Why an image was not inserted.
        return QCoreApplication::translate("DocumentView", "The file is not an image that can be shown.");
    //: Why an image was not inserted although the file is a readable image.
    return QCoreApplication::translate("DocumentView", "The image could not be stored in the mind map.");
}

} // namespace

QDialog *makeImageImporter(WindowContext &context, QWidget *window)
{
    //: Title of the dialog that picks an image for the selected topics.
    auto *dialog = new QFileDialog(window, QCoreApplication::translate("DocumentView", "Insert Image"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    //: File type of the image dialog; %1 is the list of name patterns.
    dialog->setNameFilter(QCoreApplication::translate("DocumentView", "Images (%1)").arg(patterns.join(QLatin1Char(' '))));
    QPointer<WindowContext> target(&context);
    QPointer<QWidget> parent(window);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [target, parent](const QString &path) {
        if (!target || importImage(*target, path))
            return;
        //: Shown when a picked file could not become the topics' image; %1 is the file's name.
        openFailureAlert(parent, QCoreApplication::translate("DocumentView", "“%1” could not be inserted.")
                                     .arg(QFileInfo(path).fileName()),
                         refusalReason(path));
    });
    return dialog;
}

} // namespace corvantis
