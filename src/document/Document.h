#pragma once

#include "document/PackageFolder.h"
#include "model/Contents.h"
#include "model/Info.h"
#include "model/Theme.h"
#include "model/ViewState.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

namespace corvantis {

class ResourceManager;
class StoredBody;

// Whether a package entry of this name is one of the members a document is
// kept in (whatever the format version).
bool isDocumentMemberName(const QString &name);

// The format versions of a package; 5 is current.
enum class DocumentVersion { V1 = 1, V2 = 2, V3 = 3, V4 = 4, V5 = 5 };
inline constexpr int kCurrentDocumentVersion = 5;
std::optional<DocumentVersion> documentVersionFromRaw(std::int64_t raw);

// A package that cannot be opened: a required member is missing or cannot be
// read, its body does not decode, or the format is newer than this program.
struct DocumentReadError
{
    QString message;
    // The body holds more topics than the reader was allowed; the message is
    // left for the caller, which knows why it bounds them.
    bool tooManyTopics = false;
};

// A document that cannot be saved as it stands: a part fails to encode (a
// topic tree nested deeper than a property list may be, or a part larger
// than reading takes in).
struct DocumentWriteError
{
    QString message;
};

// One open mind map. A plain value: copies share only the resource manager
// (and through it the Resources folder), so image files added or removed are
// seen by every copy at once.
struct Document
{
    std::optional<Info> info;
    std::optional<ViewState> viewState;
    std::optional<Contents> contents;
    std::optional<Theme> theme;
    std::optional<QByteArray> quickLookImageData;
    std::shared_ptr<ResourceManager> resourceManager;

    // Members of the parts that may fall back (all but the body) that were
    // present but failed to decode, by member name, kept byte for
    // byte: the next save writes them back unchanged, so a save never makes a
    // readable package unreadable or drops what it could not read.
    QMap<QString, QByteArray> undecodedMembers;

    // The body as the package on disk holds it, shared by the copies like
    // the resource manager: an unchanged body is saved from its file.
    std::shared_ptr<StoredBody> storedBody;

    // A new document: version 5, zoom 1, no topics, the default theme, an
    // empty Resources folder.
    static Document makeNew();

    // Reads a package folder (migrating older formats), or fails. A version,
    // view state or theme that does not decode leaves its part absent; a body
    // that does not decode, or whose stored form holds more than `maxTopics`
    // topics, refuses the package (the topics are counted before any is
    // decoded).
    static std::optional<Document> read(const PackageFolder &package, DocumentReadError *error = nullptr,
                                        qsizetype maxTopics = std::numeric_limits<qsizetype>::max());

    // Builds the whole package anew. A part that is absent is written from
    // its kept undecoded bytes, or else as an empty dictionary, so the package
    // always stays readable. Fails only when a present part cannot be encoded:
    // saving then must not replace the package on disk.
    std::optional<PackageFolder> write(DocumentWriteError *error = nullptr) const;
    // After `package`, as written by write(), is saved: its body file is what
    // the next save of an unchanged body comes from.
    void didSave(const PackageFolder &package) const;

    // Records compare by value, the resource manager by identity; the stored
    // body is no part of the value.
    bool operator==(const Document &other) const;
};

} // namespace corvantis
