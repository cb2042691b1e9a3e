#pragma once

#include "actions/PresentationFlagButton.h"

namespace corvantis {

// "Note...": shows or hides the note editor of the selected topic; enabled
// while the settled selection holds exactly one topic.
class NoteEditorButton : public PresentationFlagButton
{
    Q_OBJECT
public:
    explicit NoteEditorButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
