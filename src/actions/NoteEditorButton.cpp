#include "actions/NoteEditorButton.h"

#include <QCoreApplication>

namespace corvantis {

NoteEditorButton::NoteEditorButton(WindowContext &context, QObject *parent)
    : PresentationFlagButton(
        context, WindowContext::Flag::IsNoteEditorPresented,
        //: Menu/Toolbar: Action to display the note editor associated to the selected topic.
        QCoreApplication::translate("NoteEditorButton", "Note..."), QStringLiteral("text.bubble"),
        //: Menu/Toolbar: Help.
        QCoreApplication::translate("NoteEditorButton", "Add a note to the selected topic of this mindmap."),
        parent)
{
    followSettledSelection([](const QSet<QString> &selection) { return selection.size() != 1; });
}

} // namespace corvantis
