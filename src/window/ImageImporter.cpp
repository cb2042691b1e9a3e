#include "window/ImageImporter.h"

#include "window/ImageImport.h"
#include "canvas/state/WindowContext.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QPointer>
#include <QStandardPaths>

namespace corvantis {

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
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [target](const QString &path) {
        if (target)
            importImage(*target, path);
    });
    return dialog;
}

} // namespace corvantis
