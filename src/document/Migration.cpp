#include "document/Migration.h"

#include "document/Document.h"
#include "document/LegacyContents.h"
#include "document/PackageFolder.h"
#include "model/Uuid.h"
#include "platform/plist/Plist.h"
#include "themes/ThemeController.h"

#include <functional>

namespace corvantis {

namespace {

const QString kContentsMember = QStringLiteral("Contents.plist");

void forEachTopic(QList<Topic> &topics, const std::function<void(Topic &)> &visit, int depth = 1)
{
    for (Topic &topic : topics) {
        visit(topic);
        if (topic.children && depth < plist::kMaxDepth)
            forEachTopic(*topic.children, visit, depth + 1);
    }
}

QList<Topic> *rootTopics(Document &document)
{
    if (!document.contents || !document.contents->topics)
        return nullptr;
    return &*document.contents->topics;
}

// Format 1 kept no automatic width in branch styles: they follow the stored
// theme the document names (not the document's own copy of it).
void migrateBranchAutoLineWidth(Document &document)
{
    if (!document.theme || !document.theme->identifier())
        return;
    const std::optional<Theme> stored = ThemeController::loadTheme(*document.theme->identifier());
    if (!stored || !stored->branch || !stored->branch->autoLineWidth)
        return;
    QList<Topic> *topics = rootTopics(document);
    if (!topics || topics->isEmpty())
        return;
    const bool autoLineWidth = *stored->branch->autoLineWidth;
    forEachTopic(*topics, [autoLineWidth](Topic &topic) {
        if (topic.branch && topic.branch->style)
            topic.branch->style->autoLineWidth = autoLineWidth;
    });
}

// Format 2 measured the scroll position differently; start at the origin.
void migrateScrollPosition(Document &document)
{
    if (document.viewState)
        document.viewState->scrollPosition = Point{0, 0};
}

// Up to format 3 styles lived in flat keys of the topic dictionaries, which
// today's decoder does not read: take them from the raw member.
void migrateLegacyStyles(const PackageFolder &package, Document &document)
{
    const PackageFile *file = package.file(kContentsMember);
    const std::optional<QByteArray> bytes = file ? file->read() : std::nullopt;
    if (!bytes)
        return;
    const std::optional<plist::Value> raw = plist::read(*bytes);
    if (!raw || !raw->asDictionary())
        return;
    if (QList<Topic> *topics = rootTopics(document))
        mergeLegacyContents(*raw->asDictionary(), *topics);
}

// Format 5 places topics by their offset from the parent: floating topics
// start at the canvas centre, and children without a position take the
// origin of the frame relative to their parent.
void migrateTopicPositions(Document &document)
{
    QList<Topic> *topics = rootTopics(document);
    if (!topics)
        return;
    forEachTopic(*topics, [](Topic &topic) {
        if (topic.isFloating()) {
            topic.position = Point{0, 0};
            topic.absoluteFrame.reset();
            topic.relativeFrame.reset();
        } else if (!topic.position && topic.relativeFrame) {
            topic.position = topic.relativeFrame->origin;
        }
    });
}

} // namespace

void migrateToCurrentVersion(const PackageFolder &package, Document &document)
{
    if (!document.info || !document.info->documentVersion)
        return;
    const std::int64_t version = *document.info->documentVersion;
    if (version >= kCurrentDocumentVersion)
        return;
    // Each step brings the document to the version it is named after and
    // sees the result of the steps before it. Nothing changes on the way to
    // format 1.
    if (version < int(DocumentVersion::V2))
        migrateBranchAutoLineWidth(document);
    if (version < int(DocumentVersion::V3))
        migrateScrollPosition(document);
    if (version < int(DocumentVersion::V4))
        migrateLegacyStyles(package, document);
    migrateTopicPositions(document);
    document.info->documentVersion = kCurrentDocumentVersion;
}

void assignMissingTopicIdentifiers(Document &document)
{
    QList<Topic> *topics = rootTopics(document);
    if (!topics)
        return;
    forEachTopic(*topics, [](Topic &topic) {
        if (topic.identifier && !topic.identifier->isEmpty())
            return;
        topic.identifier = makeUuidText();
        // The children could not name a parent that had no identifier.
        if (topic.children)
            for (Topic &child : *topic.children)
                child.parentIdentifier = topic.identifier;
    });
}

} // namespace corvantis
