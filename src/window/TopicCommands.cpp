#include "window/TopicCommands.h"

#include "actions/LinkEditorButton.h"
#include "actions/NoteEditorButton.h"
#include "canvas/AddChildTopicButton.h"
#include "canvas/AddFloatingTopicButton.h"
#include "canvas/AddParentTopicButton.h"
#include "canvas/AddRelationshipButton.h"
#include "canvas/AddSiblingTopicButton.h"
#include "canvas/DeleteButton.h"
#include "canvas/DeselectAllButton.h"
#include "canvas/DetachTopicButton.h"
#include "canvas/EditTopicLabelButton.h"
#include "canvas/FoldTopicButton.h"
#include "canvas/SelectAllButton.h"
#include "canvas/UnfoldTopicButton.h"
#include "commands/ZoomActualSizeButton.h"
#include "commands/ZoomInButton.h"
#include "commands/ZoomOutButton.h"
#include "window/WindowActions.h"
#include "window/WindowContext.h"

namespace corvantis {

void addTopicCommands(WindowActions &actions, WindowContext &context)
{
    actions.addButton<AddChildTopicButton>(QStringLiteral("AddChildTopicButton"), context);
    actions.addButton<AddSiblingTopicButton>(QStringLiteral("AddSiblingTopicButton"), context);
    actions.addButton<AddParentTopicButton>(QStringLiteral("AddParentTopicButton"), context);
    actions.addButton<AddFloatingTopicButton>(QStringLiteral("AddFloatingTopicButton"), context);
    actions.addButton<AddRelationshipButton>(QStringLiteral("AddRelationshipButton"), context);
    actions.addButton<EditTopicLabelButton>(QStringLiteral("EditTopicLabelButton"), context);
    actions.addButton<SelectAllButton>(QStringLiteral("SelectAllButton"), context);
    actions.addButton<DeselectAllButton>(QStringLiteral("DeselectAllButton"), context);
    actions.addButton<DeleteButton>(QStringLiteral("DeleteButton"), context);
    actions.addButton<DetachTopicButton>(QStringLiteral("DetachTopicButton"), context);
    actions.addButton<FoldTopicButton>(QStringLiteral("FoldTopicButton"), context);
    actions.addButton<UnfoldTopicButton>(QStringLiteral("UnfoldTopicButton"), context);
    actions.addButton<NoteEditorButton>(QStringLiteral("NoteEditorButton"), context);
    actions.addButton<LinkEditorButton>(QStringLiteral("LinkEditorButton"), context);

    DocumentModel *model = context.documentModel();
    actions.add(QStringLiteral("ZoomInButton"), (new ZoomInButton(model, &actions))->action());
    actions.add(QStringLiteral("ZoomOutButton"), (new ZoomOutButton(model, &actions))->action());
    actions.add(QStringLiteral("ZoomActualSizeButton"), (new ZoomActualSizeButton(model, &actions))->action());
}

} // namespace corvantis
