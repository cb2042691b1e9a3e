#include "document/Document.h"

#include "document/Migration.h"
#include "document/ResourceManager.h"
#include "document/StoredBody.h"
#include "model/ContentsXml.h"
#include "platform/ApplicationSettings.h"
#include "platform/plist/Plist.h"
#include "themes/ThemeController.h"

#include <QCoreApplication>

#include <type_traits>

namespace corvantis {

namespace {

constexpr qint64 kMiB = 1024 * 1024;

namespace members {
const QString info = QStringLiteral("Info.plist");
const QString viewState = QStringLiteral("ViewState.plist");
const QString contents = QStringLiteral("Contents.plist");
const QString theme = QStringLiteral("Theme.plist");
const QString resources = QStringLiteral("Resources");
const QString quickLook = QStringLiteral("QuickLook");
const QString preview = QStringLiteral("Preview.jpg");
} // namespace members

} // namespace

bool isDocumentMemberName(const QString &name)
{
    return name == members::info || name == members::viewState || name == members::contents || name == members::theme
        || name == members::resources || name == members::quickLook;
}

namespace {

std::optional<Theme> newDocumentTheme()
{
    const QString builtInDefault = ApplicationSettings::defaultThemeIdentifier.defaultValue;
    const QString chosen = ApplicationSettings::read(ApplicationSettings::defaultThemeIdentifier);
    if (std::optional<Theme> theme = ThemeController::loadTheme(chosen))
        return theme;
    return ThemeController::loadTheme(builtInDefault);
}

bool fail(DocumentReadError *error, const QString &message)
{
    if (error)
        error->message = message;
    return false;
}

// Reads one required member: its bytes, or a failure when it is missing, is
// not a regular file or cannot be read.
std::optional<QByteArray> memberBytes(const PackageFolder &package, const QString &name, DocumentReadError *error)
{
    const PackageFile *file = package.file(name);
    if (!file) {
        //: Opening a document whose package lacks one of its required files; %1 is the file name.
        fail(error, QCoreApplication::translate("Document", "The document is damaged: its part “%1” is missing.")
                        .arg(name));
        return std::nullopt;
    }
    // Refused by its size before it is read: a part this large is not
    // damaged, only more than the reader takes in.
    if (file->size() > plist::kMaxInputSize) {
        //: Opening a document one of whose files is over the size limit; %1 is the file name, %2 its size and %3 the limit, both in MB.
        fail(error, QCoreApplication::translate("Document", "The document’s part “%1” is %2 MB, larger than this "
                                                            "program can open (%3 MB).")
                        .arg(name)
                        .arg((file->size() + kMiB - 1) / kMiB)
                        .arg(plist::kMaxInputSize / kMiB));
        return std::nullopt;
    }
    QString reason;
    std::optional<QByteArray> bytes = file->read(&reason);
    if (!bytes) {
        //: Opening a document one of whose files cannot be read; %1 is the file name, %2 the reason.
        fail(error, QCoreApplication::translate("Document", "The document’s part “%1” could not be read: %2")
                        .arg(name, reason));
    }
    return bytes;
}

// What a part that does not decode does: the document is refused, or opens
// without that part, its bytes kept for the next save.
enum class Undecodable { Refuses, KeepsBytes };

// Reads and decodes one member into its field; false with a message when it
// is missing, unreadable, or does not decode and its part may not fall back.
template <typename Record>
bool readMember(const PackageFolder &package, const QString &name, Undecodable undecodable,
                std::optional<Record> &field, QMap<QString, QByteArray> &undecoded, DocumentReadError *error,
                qsizetype maxTopics = 0, bool *storedAsXml = nullptr)
{
    std::optional<QByteArray> bytes = memberBytes(package, name, error);
    if (!bytes)
        return false;
    if (storedAsXml)
        *storedAsXml = !bytes->startsWith("bplist");
    plist::DecodeError decodeError;
    const std::optional<plist::Value> value = plist::read(*bytes, &decodeError);
    // The topics are counted in the stored form, before any is built: a
    // body over the bound costs no more than its values.
    if constexpr (std::is_same_v<Record, Contents>) {
        if (value && Contents::storedTopicCount(*value, maxTopics) > maxTopics) {
            if (error)
                error->tooManyTopics = true;
            return fail(error, QString());
        }
    }
    // A part without a fallback never needs its text again: a large body's
    // text goes before its records are built from the values.
    if (undecodable == Undecodable::Refuses)
        bytes.reset();
    if (value)
        field = Record::fromPlist(*value);
    if (field)
        return true;
    if (undecodable == Undecodable::KeepsBytes) {
        undecoded.insert(name, *bytes);
        return true;
    }
    if (value) {
        //: Opening a document one of whose files holds values that are not of the expected kind; %1 is the file name.
        return fail(error, QCoreApplication::translate("Document", "The document is damaged: its part “%1” holds "
                                                                   "values of the wrong kind.")
                               .arg(name));
    }
    //: Opening a document one of whose files is no readable property list; %1 is the file name, %2 the reason.
    return fail(error, QCoreApplication::translate("Document", "The document is damaged: its part “%1” cannot be "
                                                               "decoded: %2")
                           .arg(name, decodeError.message));
}

// The bytes to save for a part: the encoded record; the bytes kept from a
// member that did not decode; or, for a part that is absent with nothing
// kept, an empty dictionary, which every part's decoder accepts. Nothing when
// a present record fails to encode.
template <typename Record>
std::optional<QByteArray> encodeMember(const Record &record, plist::EncodeError *error)
{
    return plist::write(record.toPlist(), plist::Format::Xml, error);
}

// The body is written topic by topic: its value tree would need several times
// the memory of the text a save writes.
std::optional<QByteArray> encodeMember(const Contents &contents, plist::EncodeError *error)
{
    bool tooLarge = false;
    std::optional<QByteArray> bytes = contentsXmlPlist(contents, &tooLarge);
    if (error)
        error->tooLarge = tooLarge;
    return bytes;
}

template <typename Record>
std::optional<QByteArray> memberToWrite(const QString &name, const std::optional<Record> &field,
                                        const QMap<QString, QByteArray> &undecoded, plist::EncodeError *error)
{
    if (field)
        return encodeMember(*field, error);
    if (const auto kept = undecoded.constFind(name); kept != undecoded.constEnd())
        return *kept;
    return plist::write(plist::Value(plist::Dictionary()), plist::Format::Xml);
}

template <typename Record>
bool writeMember(PackageFolder &package, const QString &name, const std::optional<Record> &field,
                 const QMap<QString, QByteArray> &undecoded, DocumentWriteError *error)
{
    plist::EncodeError encodeError;
    const std::optional<QByteArray> bytes = memberToWrite(name, field, undecoded, &encodeError);
    if (!bytes) {
        if (error && encodeError.tooLarge) {
            //: Saving a document one of whose parts would be too large to open again; %1 is the file name, %2 the limit in MB.
            error->message = QCoreApplication::translate(
                                 "Document", "The document’s part “%1” cannot be stored: it would be larger than %2 MB, "
                                             "which could not be opened again.")
                                 .arg(name)
                                 .arg(plist::kMaxInputSize / (1024 * 1024));
        } else if (error) {
            //: Saving a document one of whose parts cannot be stored; %1 is the file name.
            error->message = QCoreApplication::translate(
                                 "Document", "The document’s part “%1” cannot be stored: its topics are nested too deeply.")
                                 .arg(name);
        }
        return false;
    }
    package.insert(name, PackageFile(*bytes));
    return true;
}

// The body's member: linked from the stored file while the body is what
// that file holds, else encoded.
bool writeBody(const Document &document, PackageFolder &package, DocumentWriteError *error)
{
    const std::shared_ptr<StoredBody> &stored = document.storedBody;
    if (const PackageFile *file = stored && document.contents ? stored->fileFor(*document.contents) : nullptr)
        return package.insert(members::contents, *file);
    return writeMember(package, members::contents, document.contents, document.undecodedMembers, error);
}

} // namespace

std::optional<DocumentVersion> documentVersionFromRaw(std::int64_t raw)
{
    if (raw < int(DocumentVersion::V1) || raw > int(DocumentVersion::V5))
        return std::nullopt;
    return DocumentVersion(raw);
}

Document Document::makeNew()
{
    Document document;
    document.info = Info{kCurrentDocumentVersion};
    document.viewState = ViewState{1.0, Point{0, 0}};
    document.contents = Contents();
    document.theme = newDocumentTheme();
    document.resourceManager = std::make_shared<ResourceManager>(std::make_shared<PackageFolder>());
    document.storedBody = std::make_shared<StoredBody>();
    return document;
}

std::optional<Document> Document::read(const PackageFolder &package, DocumentReadError *error, qsizetype maxTopics)
{
    Document document;
    QMap<QString, QByteArray> &undecoded = document.undecodedMembers;
    if (!readMember(package, members::info, Undecodable::KeepsBytes, document.info, undecoded, error))
        return std::nullopt;
    // Refused before anything else is looked at. The comparison is signed: a
    // negative version is taken as very old.
    if (document.info && document.info->documentVersion
        && *document.info->documentVersion > kCurrentDocumentVersion) {
        //: Opening a document saved in a newer format; %1 is the format version number.
        fail(error, QCoreApplication::translate(
                        "Document", "The document uses format version %1, which is newer than this program can open.")
                        .arg(*document.info->documentVersion));
        return std::nullopt;
    }
    bool bodyStoredAsXml = false;
    if (!readMember(package, members::viewState, Undecodable::KeepsBytes, document.viewState, undecoded, error)
        // The body has no fallback: without it the map would open empty, and
        // a save after an edit would write the new topics over the old ones.
        || !readMember(package, members::contents, Undecodable::Refuses, document.contents, undecoded, error,
                       maxTopics, &bodyStoredAsXml)
        || !readMember(package, members::theme, Undecodable::KeepsBytes, document.theme, undecoded, error)) {
        return std::nullopt;
    }
    // A "Resources" that is not a folder holds no images: the document gets an
    // empty folder, as when the member is missing.
    std::shared_ptr<PackageFolder> resources = package.folder(members::resources);
    if (!resources)
        resources = std::make_shared<PackageFolder>();
    document.resourceManager = std::make_shared<ResourceManager>(std::move(resources));
    // Before the migration: a body it changes is written anew. A body read
    // in the binary form is written anew too, since saves write XML.
    document.storedBody = std::make_shared<StoredBody>();
    if (const PackageFile *file = package.file(members::contents); file && bodyStoredAsXml)
        document.storedBody->remember(*document.contents, *file);
    migrateToCurrentVersion(package, document);
    assignMissingTopicIdentifiers(document);
    return document;
}

std::optional<PackageFolder> Document::write(DocumentWriteError *error) const
{
    PackageFolder package;
    if (!writeMember(package, members::info, info, undecodedMembers, error)
        || !writeMember(package, members::viewState, viewState, undecodedMembers, error)
        || !writeBody(*this, package, error)
        || !writeMember(package, members::theme, theme, undecodedMembers, error)) {
        return std::nullopt;
    }
    std::shared_ptr<PackageFolder> resources = resourceManager ? resourceManager->folder() : nullptr;
    package.insert(members::resources, resources ? resources : std::make_shared<PackageFolder>());
    auto quickLookFolder = std::make_shared<PackageFolder>();
    if (quickLookImageData)
        quickLookFolder->insert(members::preview, PackageFile(*quickLookImageData));
    package.insert(members::quickLook, std::move(quickLookFolder));
    return package;
}

void Document::didSave(const PackageFolder &package) const
{
    if (const PackageFile *file = package.file(members::contents); file && storedBody && contents)
        storedBody->remember(*contents, *file);
}

bool Document::operator==(const Document &other) const
{
    return info == other.info && viewState == other.viewState && contents == other.contents && theme == other.theme
        && quickLookImageData == other.quickLookImageData && resourceManager == other.resourceManager
        && undecodedMembers == other.undecodedMembers;
}

} // namespace corvantis
