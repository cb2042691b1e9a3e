#include "window/DocumentStorage.h"

#include "canvas/state/DrawableMapSize.h"
#include "document/PackageFolder.h"
#include "platform/widgets/PackageNames.h"
#include "platform/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace corvantis {

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// A folder this program may replace: named as a package and holding
// nothing or a document's members, so that what it holds is a mind map.
bool isReplaceablePackage(const QFileInfo &folder)
{
    if (!isPackageFolder(folder.absoluteFilePath()))
        return false;
    const QStringList entries = QDir(folder.absoluteFilePath())
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return entries.isEmpty() || std::any_of(entries.cbegin(), entries.cend(), isDocumentMemberName);
}

// Where saving to `path` writes: the path, or the final target of a link
// (or a chain of them) there. Nothing, with the reason, when that holds
// something other than a mind map: it is never replaced, nor is anything
// made where a link that leads nowhere points.
std::optional<QString> packageToReplace(const QString &path, QString *error)
{
    const QFileInfo given(path);
    if (given.isSymLink()) {
        const QFileInfo target(given.canonicalFilePath());
        if (!target.filePath().isEmpty() && isReplaceablePackage(target))
            return target.absoluteFilePath();
        //: Saving to a symbolic link that leads to something that is not a mind map; %1 is its path.
        fail(error, QCoreApplication::translate("DocumentScene", "“%1” is a link to something that is not a mind map "
                                                                 "and is not replaced.")
                        .arg(QDir::toNativeSeparators(path)));
        return std::nullopt;
    }
    if (given.exists() && !isReplaceablePackage(given)) {
        //: Saving over something that is not a mind map; %1 is its path.
        fail(error, QCoreApplication::translate("DocumentScene", "“%1” is not a mind map and is not replaced.")
                        .arg(QDir::toNativeSeparators(path)));
        return std::nullopt;
    }
    return given.absoluteFilePath();
}

std::optional<Document> readUnderLock(const QString &path, QString *error)
{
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

} // namespace

std::optional<Document> readDocumentPackage(const QString &path, QString *error, SafeSave::LockWaiting waiting,
                                            std::optional<SafeSave::FolderStamp> *seen)
{
    std::optional<Document> document;
    const std::optional<SafeSave::FolderStamp> stamp =
        SafeSave::readFolder(path, [&] { document = readUnderLock(path, error); }, waiting);
    if (seen)
        *seen = stamp;
    return document;
}

bool writeDocumentPackage(const Document &document, const QString &path, QString *error, SafeSave::FolderSave *terms,
                          QStringList *leftOut)
{
    const std::optional<QString> target = packageToReplace(path, error);
    if (!target)
        return false;
    DocumentWriteError writeError;
    std::optional<PackageFolder> package = document.write(&writeError);
    if (!package)
        return fail(error, writeError.message);
    if (!package->write(*target, error, terms, leftOut))
        return false;
    document.didSave(*package);
    return true;
}

} // namespace corvantis
