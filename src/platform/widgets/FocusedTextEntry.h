#pragma once

class QGraphicsTextItem;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

namespace corvantis {

// The editable text that holds the application's keyboard focus: a line
// edit, a text edit, or an editable text item of a focused graphics view.
// At most one member is set; none when the focus is elsewhere.
struct FocusedTextEntry
{
    QLineEdit *lineEdit = nullptr;
    QTextEdit *textEdit = nullptr;
    QPlainTextEdit *plainTextEdit = nullptr;
    QGraphicsTextItem *textItem = nullptr;

    static FocusedTextEntry current();

    bool exists() const { return lineEdit || textEdit || plainTextEdit || textItem; }
    // Whether some of its text is selected.
    bool hasSelectedText() const;
    // Whether it would take what the clipboard holds now: text.
    bool acceptsClipboard() const;
};

} // namespace corvantis
