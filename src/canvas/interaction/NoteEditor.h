#pragma once

#include "document/Bindings.h"
#include "canvas/interaction/PopoverEditor.h"

class QPlainTextEdit;

namespace corvantis {

// The small editor of one topic's note, shown in a popover. The user edits a
// copy of the note; the copy is written into the topic when the editor
// leaves the screen, however it is closed, unless the note already holds
// exactly that text. It never removes a note: clearing it stores the empty
// text, which counts as no note.
class NoteEditor : public PopoverEditor
{
    Q_OBJECT
public:
    // The copy is taken at once, so an editor closed right after it opened
    // writes the note back unchanged.
    explicit NoteEditor(TopicBinding topic, QWidget *parent = nullptr);
    ~NoteEditor() override;

    QPlainTextEdit *textEdit() const { return m_textEdit; }

    QSize sizeHint() const override;

protected:
    void writeBack() override;

private:
    void deleteNote();

    TopicBinding m_topic;
    QPlainTextEdit *m_textEdit;
};

} // namespace corvantis
