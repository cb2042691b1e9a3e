/*
 * Carries out copy, cut and paste on the topics of a window. Each command first offers itself to a
 * focused text editor, then ends label editing before it reads the topics. Copy and cut share
 * copyFirstSelected, and cut removes the topic only after that has succeeded. Paste reads the
 * clipboard, checks size and depth, settles the image names once and only then inserts a copy per
 * target, all in one DocumentEdit committed at the end.
 */
#include "actions/TopicClipboardCommands.h"

#include "actions/CutButton.h"
#include "actions/PasteButton.h"
#include "actions/TopicClipboard.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemQueries.h"
#include "canvas/state/DocumentEdit.h"
#include "canvas/state/DrawableMapSize.h"
#include "canvas/state/EditResponder.h"
#include "canvas/state/LabelEditing.h"
#include "canvas/state/TopicPlacement.h"
#include "canvas/state/WindowContext.h"
#include "canvas/view/StickerLookup.h"
#include "document/ImportableImage.h"
#include "document/ResourceManager.h"
#include "platform/plist/Plist.h"
#include "platform/widgets/RefusalAlert.h"
#include "themes/ThemeController.h"

#include <QHash>

#include <algorithm>

namespace corvantis {

namespace {

using StandardAction = EditResponder::StandardAction;

// The topic as the document holds it now: the item's copy may be older.
Topic liveTopic(const CanvasItem &item) { return item.topic.get().value_or(item.proxy->topic); }

const ResourceManager *resourcesOf(WindowContext &context)
{
    DocumentModel *model = context.documentModel();
    return model ? model->document().resourceManager.get() : nullptr;
}

// Copies the first selected item's topic; the item, when it was copied.
std::optional<CanvasItem> copyFirstSelected(WindowContext &context)
{
    Canvas *canvas = context.canvas();
    if (!canvas)
        return std::nullopt;
    const std::optional<CanvasItem> first = firstSelectedItem(canvas->selection(), canvas->items());
    // writeTopics comes last in the test, so an empty selection leaves the clipboard alone. A
    // topic too large to copy also gives nothing, which keeps cutTopic from removing it.
    if (!first || !TopicClipboard::writeTopics(liveTopic(*first), resourcesOf(context)))
        return std::nullopt;
    return first;
}

// Decides once per name what a pasted topic may show.
class PastedImages
{
public:
    // Keeps references to both arguments, so the carried images and the edit must outlive this
    // object.
    PastedImages(const QMap<QString, QByteArray> &carried, DocumentEdit &edit) : m_carried(carried), m_edit(edit) {}

    void resolve(Topic &topic, int depth = 1)
    {
        if (topic.hasImageName())
            topic.imageName = nameFor(*topic.imageName);
        if (!topic.children || depth >= plist::kMaxDepth)
            return;
        for (Topic &child : *topic.children)
            resolve(child, depth + 1);
    }

private:
    std::optional<QString> nameFor(const QString &name)
    {
        const auto known = m_decided.constFind(name);
        if (known != m_decided.cend())
            return *known;
        const std::optional<QString> decided = decide(name);
        // A refusal is remembered too, as an empty value. If five topics name the same carried
        // image that the document lacks, decide runs once, one file is added and all five get its
        // new name.
        m_decided.insert(name, decided);
        return decided;
    }

    // A carried name is only ever compared, never used to make a file.
    std::optional<QString> decide(const QString &name)
    {
        const auto carried = m_carried.constFind(name);
        const ResourceManager *resources =
            m_edit.hasDocument() ? m_edit.document().resourceManager.get() : nullptr;
        // The same name alone is not enough: a document file with other bytes, or no file at all,
        // fails this comparison, so the paste does not pick up an unrelated picture by its name.
        if (carried != m_carried.cend() && resources && resources->resourceData(name) == *carried)
            return name;
        if (!stickerPath(name).isEmpty())
            return name;
        if (carried != m_carried.cend() && isImportableImage(*carried))
            return m_edit.addImage(*carried);
        return std::nullopt;
    }

    const QMap<QString, QByteArray> &m_carried;
    DocumentEdit &m_edit;
    QHash<QString, std::optional<QString>> m_decided;
};

// The copy for one target, as the last of its children; its identifier when
// it was inserted. A target without a children list takes nothing.
std::optional<QString> pasteIntoItem(DocumentEdit &edit, const CanvasItem &target, const Topic &source,
                                     const ChildPlacement &placement, ThemeController &colors)
{
    // A copy of the target as the edit holds it; the appended child counts only once setTopic has
    // written it back.
    std::optional<Topic> parent = edit.topic(target.topic);
    if (!parent || !parent->children)
        return std::nullopt;
    Topic copy = source;
    // Done for each target separately, so that copies in several targets do not share identifiers,
    // and before the return below, which hands out the new one.
    copy.regenerateIdentifiers(true);
    copy.parentIdentifier = target.proxy->identifier();
    copy.position = placement.positionFor(target);

    const std::optional<Theme> &theme = edit.document().theme;
    if (theme && theme->topic) {
        // Asked for once per target, and only when the theme has a topic style; otherwise the copy
        // keeps the style it came with. The same colour goes to the border, the image tint and the
        // branch line.
        const QColor color = colors.nextColor(theme);
        TopicStyle style = *theme->topic;
        style.imageTintColor = color;
        style.borderColor = color;
        // The target's own branch style wins over the theme's; with neither, applyStyle gets none.
        std::optional<BranchStyle> branchStyle =
            target.proxy->branch() && target.proxy->branch()->style ? target.proxy->branch()->style : theme->branch;
        if (branchStyle)
            branchStyle->lineColor = color;
        copy.applyStyle(style, branchStyle, true);
    }
    parent->children->append(copy);
    edit.setTopic(target.topic, *parent);
    return copy.identifier;
}

std::optional<QString> pasteAsRoot(DocumentEdit &edit, const Topic &source, const QList<CanvasItem> &items)
{
    std::optional<Contents> &contents = edit.document().contents;
    if (!contents || !contents->topics)
        return std::nullopt;
    Topic copy = source;
    copy.regenerateIdentifiers(true);
    copy.parentIdentifier.reset();
    copy.position = floatingTopicPosition(items);
    contents->topics->append(copy);
    return copy.identifier;
}

// Why pasting `source` into each target (or as a root when there is none)
// would make a map that could not be opened or saved again; nothing when it
// fits.
std::optional<QString> pasteProblem(const Document &document, const Topic &source, const QList<CanvasItem> &targets)
{
    const SubtreeSize size = measureSubtree(source);
    int deepestTarget = 0;
    for (const CanvasItem &target : targets)
        deepestTarget = std::max(deepestTarget, target.topic.depth());
    // A source of 3 topics with height 2, pasted into targets of depth 1 and 4, asks for 3 * 2 = 6
    // more topics and a depth of 4 + 2 = 6. Without targets the factor is 1 and the target depth
    // 0, so a root paste asks for 3 and 2.
    return growthRefusal(document, size.topics * std::max<qsizetype>(1, targets.size()), deepestTarget + size.height);
}

} // namespace

void copyTopic(WindowContext &context)
{
    if (EditResponder::trySend(StandardAction::copy))
        return;
    // The topic whose label is being typed is copied with what was typed.
    endLabelEditing(context);
    copyFirstSelected(context);
}

void cutTopic(WindowContext &context)
{
    if (EditResponder::trySend(StandardAction::cut))
        return;
    endLabelEditing(context);
    const std::optional<CanvasItem> cut = copyFirstSelected(context);
    Canvas *canvas = context.canvas();
    if (!cut || !canvas)
        return;
    // Taken before the selection and the document change, so the parent lookup and the removal
    // work on the same items.
    const QList<CanvasItem> items = canvas->items();
    if (cut->proxy->isFloating == false) {
        const std::optional<CanvasItem> parent = parentItem(*cut, items);
        // The parent is selected before the removal, so the selection does not go on naming the
        // topic taken out.
        if (parent && parent->proxy->identifier())
            canvas->setSelection({*parent->proxy->identifier()});
    }
    DocumentEdit edit(context.documentModel());
    edit.removeFromParent(*cut, items);
    edit.commit(CutButton::title());
}

std::optional<QString> pasteTopic(WindowContext &context, ThemeController &colors)
{
    if (EditResponder::trySend(StandardAction::paste))
        return std::nullopt;
    endLabelEditing(context);
    Canvas *canvas = context.canvas();
    if (!canvas)
        return std::nullopt;
    std::optional<TopicClipboard::CopiedTopics> copied = TopicClipboard::readTopics();
    DocumentEdit edit(context.documentModel());
    if (!copied || !edit.hasDocument())
        return std::nullopt;
    const QList<CanvasItem> items = canvas->items();
    const QList<CanvasItem> targets = selectedItems(canvas->selection(), items);
    if (std::optional<QString> problem =
            showRefusal(PasteButton::title(), pasteProblem(edit.document(), copied->topic, targets)))
        return problem;
    // Comes after the refusal check, because resolving may add image files to the edit, and before
    // the inserts, so that each target's copy gets the settled names and a file is added once, not
    // once per target.
    PastedImages(copied->images, edit).resolve(copied->topic);

    std::optional<QString> lastInserted;
    if (targets.isEmpty()) {
        lastInserted = pasteAsRoot(edit, copied->topic, items);
    } else {
        const ChildPlacement placement(items, canvas->itemIndex());
        for (const CanvasItem &target : targets) {
            if (std::optional<QString> inserted = pasteIntoItem(edit, target, copied->topic, placement, colors))
                lastInserted = inserted;
        }
    }
    edit.commit(PasteButton::title());
    if (lastInserted)
        canvas->setSelection({*lastInserted});
    return std::nullopt;
}

} // namespace corvantis
