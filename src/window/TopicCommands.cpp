/*
 * Fills a window's action registry with the topic, selection, note, link and zoom commands. Most
 * are built by the registry itself from the context, while the zoom commands are built here from
 * the document model and filed by their action. Commands are looked up by string name, as the
 * sticker presenter does with its own, so the names given here are what callers depend on.
 */
#include "window/TopicCommands.h"

#include "actions/LinkEditorButton.h"
#include "actions/NoteEditorButton.h"
#include "canvas/state/AddChildTopicButton.h"
#include "canvas/state/AddFloatingTopicButton.h"
#include "canvas/state/AddParentTopicButton.h"
#include "canvas/state/AddRelationshipButton.h"
#include "canvas/state/AddSiblingTopicButton.h"
#include "canvas/state/DeleteButton.h"
#include "canvas/state/DeselectAllButton.h"
#include "canvas/state/DetachTopicButton.h"
#include "canvas/state/EditTopicLabelButton.h"
#include "canvas/state/FoldTopicButton.h"
#include "canvas/state/SelectAllButton.h"
#include "canvas/state/UnfoldTopicButton.h"
#include "commands/ZoomActualSizeButton.h"
#include "commands/ZoomInButton.h"
#include "commands/ZoomOutButton.h"
#include "canvas/state/WindowActions.h"
#include "canvas/state/WindowContext.h"

namespace corvantis {

void addTopicCommands(WindowActions &actions, WindowContext &context)
{
    // The string repeats the type's name by hand. Renaming a class does not change the key, so
    // this literal and the look-ups that use it must be changed together.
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

    // The model is read from the context once, so all three zoom commands are given the one that
    // the context holds at the time of this call.
    DocumentModel *model = context.documentModel();
    actions.add(QStringLiteral("ZoomInButton"), (new ZoomInButton(model, &actions))->action());
    actions.add(QStringLiteral("ZoomOutButton"), (new ZoomOutButton(model, &actions))->action());
    actions.add(QStringLiteral("ZoomActualSizeButton"), (new ZoomActualSizeButton(model, &actions))->action());
}

} // namespace corvantis
