#include "window/DocumentStorage.h"

#include "canvas/state/DrawableMapSize.h"
#include "document/PackageFolder.h"
#include "platform/widgets/PackageNames.h"
#include "platform/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace corvantis {

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

std::optional<Document> readDocumentPackage(const QString &path, QString *error)
{
    // Leftovers that cannot be removed do not keep the document from opening.
    if (QString recoveryError; !SafeSave::recoverFolder(path, &recoveryError))
        qWarning("%s", qPrintable(recoveryError));

    const QFileInfo info(path);
    if (!info.exists()) {
        //: Opening a mind map that is not there.
        fail(error, QCoreApplication::translate("DocumentScene", "The file does not exist."));
        return std::nullopt;
    }
    if (!info.isDir()) {
        //: Opening something that is not a mind-map package folder.
        fail(error, QCoreApplication::translate("DocumentScene", "It is not a mind map."));
        return std::nullopt;
    }
    QString folderError;
    const std::optional<PackageFolder> package = PackageFolder::read(path, &folderError);
    if (!package) {
        fail(error, folderError);
        return std::nullopt;
    }
    DocumentReadError readError;
    std::optional<Document> document = Document::read(*package, &readError, kMaxDrawnTopics);
    if (!document)
        fail(error, readError.tooManyTopics ? tooManyTopicsToDraw() : readError.message);
    else if (const std::optional<QString> tooLarge = tooLargeToDraw(*document)) {
        fail(error, *tooLarge);
        document.reset();
    }
    return document;
}

bool writeDocumentPackage(const Document &document, const QString &path, QString *error)
{
    const QFileInfo target(path);
    if (target.exists() && !(target.isDir() && hasPackageExtension(target.absoluteFilePath())))
        //: Saving over something that is not a mind map; %1 is its path.
        return fail(error, QCoreApplication::translate("DocumentScene", "“%1” is not a mind map and is not replaced.")
                               .arg(QDir::toNativeSeparators(path)));
    DocumentWriteError writeError;
    std::optional<PackageFolder> package = document.write(&writeError);
    if (!package)
        return fail(error, writeError.message);
    if (!package->write(path, error))
        return false;
    document.didSave(*package);
    return true;
}

} // namespace corvantis
