#include "canvas/state/TopicAdding.h"

#include "canvas/state/AddChildTopicButton.h"
#include "canvas/state/AddFloatingTopicButton.h"
#include "canvas/state/AddParentTopicButton.h"
#include "canvas/state/AddSiblingTopicButton.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemIndex.h"
#include "canvas/state/CanvasItemQueries.h"
#include "canvas/state/DocumentEdit.h"
#include "canvas/state/DrawableMapSize.h"
#include "canvas/state/LabelEditing.h"
#include "canvas/state/TopicPlacement.h"
#include "canvas/state/WindowContext.h"
#include "platform/widgets/RefusalAlert.h"

namespace corvantis {

namespace {

// Why adding one topic at `level` would make a map that could not be opened
// or saved again, shown under the command's title; nothing when it fits.
std::optional<QString> refuseOneMore(const QString &commandTitle, const Document &document, int level)
{
    return showRefusal(commandTitle, growthRefusal(document, 1, level));
}

// Whether the children of the topic at the binding are shown: neither the
// topic nor any topic above it is folded.
bool showsChildren(const DocumentEdit &edit, const TopicBinding &binding)
{
    for (TopicBinding level = binding; level.depth() > 0; level = level.parent()) {
        const std::optional<Topic> topic = edit.topic(level);
        if (!topic || topic->isFold())
            return false;
    }
    return true;
}

void selectAndEdit(WindowContext &context, Canvas &canvas, const Topic &added, bool shown)
{
    canvas.setSelection({*added.identifier});
    if (shown)
        beginLabelEditingAfterDelay(context);
}

// Appends the new topic to the children of the topic at the binding.
void addUnder(WindowContext &context, Canvas &canvas, const TopicBinding &parentBinding, const Topic &added,
              const QString &undoText)
{
    DocumentEdit edit(context.documentModel());
    std::optional<Topic> parent = edit.topic(parentBinding);
    if (!parent || !parent->children)
        return;
    parent->children->append(added);
    edit.setTopic(parentBinding, *parent);
    const bool shown = showsChildren(edit, parentBinding);
    edit.commit(undoText);
    selectAndEdit(context, canvas, added, shown);
}

// The new parent of `selected`, dressed as a new topic in its place is: a
// root as a floating topic, any other as a child of the selected topic's
// parent. It takes the selected topic's position.
std::optional<Topic> makeParentTopic(const CanvasItem &selected, const QList<CanvasItem> &items, const Theme &theme,
                                     ThemeController &colors)
{
    std::optional<Topic> topic;
    if (countsAsFloating(selected)) {
        topic = makeFloatingTopic(theme, items);
    } else {
        const std::optional<CanvasItem> parent = parentItem(selected, items);
        if (!parent)
            return std::nullopt;
        topic = makeChildTopic(*parent, theme, items, colors);
    }
    topic->position = selected.proxy->position();
    return topic;
}

} // namespace

std::optional<QString> addChildTopic(WindowContext &context, ThemeController &colors)
{
    Canvas *canvas = context.canvas();
    DocumentModel *model = context.documentModel();
    if (!canvas || !model)
        return std::nullopt;
    const std::optional<CanvasItem> selected = firstSelectedItem(canvas->selection(), canvas->items());
    const std::optional<Theme> theme = model->document().theme;
    if (!selected || !theme)
        return std::nullopt;
    const int level = selected->topic.depth() + 1;
    if (std::optional<QString> refusal = refuseOneMore(AddChildTopicButton::title(), model->document(), level))
        return refusal;
    const Topic child = makeChildTopic(*selected, *theme, canvas->items(), canvas->itemIndex(), colors);
    addUnder(context, *canvas, selected->topic, child, AddChildTopicButton::title());
    return std::nullopt;
}

std::optional<QString> addSiblingTopic(WindowContext &context, ThemeController &colors)
{
    Canvas *canvas = context.canvas();
    DocumentModel *model = context.documentModel();
    if (!canvas || !model)
        return std::nullopt;
    const std::optional<CanvasItem> selected = firstSelectedItem(canvas->selection(), canvas->items());
    if (!selected)
        return std::nullopt;
    const std::optional<CanvasItem> parent = parentItem(*selected, canvas->items());
    const std::optional<Theme> theme = model->document().theme;
    if (!parent || !theme)
        return std::nullopt;
    const int level = selected->topic.depth();
    if (std::optional<QString> refusal = refuseOneMore(AddSiblingTopicButton::title(), model->document(), level))
        return refusal;
    const std::optional<Topic> sibling = makeSiblingTopic(*selected, *theme, canvas->items(), colors);
    if (!sibling)
        return std::nullopt;
    addUnder(context, *canvas, parent->topic, *sibling, AddSiblingTopicButton::title());
    return std::nullopt;
}

std::optional<QString> addParentTopic(WindowContext &context, ThemeController &colors)
{
    Canvas *canvas = context.canvas();
    DocumentModel *model = context.documentModel();
    if (!canvas || !model || canvas->selection().size() != 1)
        return std::nullopt;
    const QList<CanvasItem> &items = canvas->items();
    const std::optional<CanvasItem> selected = firstSelectedItem(canvas->selection(), items);
    const std::optional<Theme> theme = model->document().theme;
    if (!selected || !theme)
        return std::nullopt;
    DocumentEdit edit(model);
    std::optional<Topic> child = edit.topic(selected->topic);
    if (!child)
        return std::nullopt;
    // The new topic takes the selected topic's level, and its whole subtree
    // moves one level down.
    const int level = selected->topic.depth() + measureSubtree(*child).height;
    if (std::optional<QString> refusal = refuseOneMore(AddParentTopicButton::title(), edit.document(), level))
        return refusal;
    std::optional<Topic> parent = makeParentTopic(*selected, items, *theme, colors);
    if (!parent)
        return std::nullopt;

    // The selected topic becomes the only child, placed as a first child of
    // the new topic, which stands where it stood.
    const CanvasItem standIn(selected->topic, selected->frame, *parent);
    child->parentIdentifier = parent->identifier;
    child->position = childTopicPosition(standIn, items, canvas->itemIndex());
    if (!child->branch)
        child->branch = Branch{parent->branch && parent->branch->style ? parent->branch->style : theme->branch};
    parent->children = QList<Topic>{*child};

    // The selected topic's place, among the roots or its siblings.
    if (!edit.setTopic(selected->topic, *parent))
        return std::nullopt;
    edit.commit(AddParentTopicButton::title());
    selectAndEdit(context, *canvas, *parent, true);
    return std::nullopt;
}

std::optional<QString> addFloatingTopic(WindowContext &context)
{
    Canvas *canvas = context.canvas();
    DocumentModel *model = context.documentModel();
    if (!canvas || !model)
        return std::nullopt;
    const std::optional<Theme> theme = model->document().theme;
    if (!theme)
        return std::nullopt;
    if (std::optional<QString> refusal = refuseOneMore(AddFloatingTopicButton::title(), model->document(), 1))
        return refusal;
    const Topic topic = makeFloatingTopic(*theme, canvas->items());
    DocumentEdit edit(model);
    std::optional<Contents> &contents = edit.document().contents;
    if (!contents || !contents->topics)
        return std::nullopt;
    contents->topics->append(topic);
    edit.commit(AddFloatingTopicButton::title());
    selectAndEdit(context, *canvas, topic, true);
    return std::nullopt;
}

} // namespace corvantis
