/*
 * Lets one button both start and end the editing of a topic's label, by toggling the current
 * state.
 */
#include "canvas/state/EditTopicLabelButton.h"

#include "canvas/state/LabelEditing.h"

#include <QCoreApplication>

namespace corvantis {

EditTopicLabelButton::EditTopicLabelButton(WindowContext &context, QObject *parent)
    : ActionButton(context, title(), QStringLiteral("character.textbox"), QString(), parent)
{
    // True disables: with 0 or 2 topics selected the button is off, with 1 it is on.
    followSettledSelection([](const QSet<QString> &selection) { return selection.size() != 1; });
}

QString EditTopicLabelButton::title()
{
    //: Menu/Toolbar: Action to begin editing the selected topic's label.
    return QCoreApplication::translate("EditTopicLabelButton", "Edit Title");
}

void EditTopicLabelButton::perform(WindowContext &context)
{
    toggleTopicLabelEditing(context);
}

} // namespace corvantis
