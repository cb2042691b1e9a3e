#pragma once

#include <QWidget>

class QLayout;
class QPushButton;

namespace corvantis {

// What the note and the link editor share: a field that takes the focus a
// moment after the editor shows, a Delete and a Done button under it, and
// one write into the document when the editor leaves the screen, however it
// is closed, also when it is torn down while still shown.
class PopoverEditor : public QWidget
{
    Q_OBJECT
public:
    QPushButton *deleteButton() const { return m_deleteButton; }
    QPushButton *doneButton() const { return m_doneButton; }

protected:
    // The editor takes ownership of the buttons. Done closes the editor;
    // what Delete does is the subclass's.
    PopoverEditor(QPushButton *deleteButton, QPushButton *doneButton, QWidget *parent);

    // The widget that takes the focus once the editor has settled.
    void setFocusField(QWidget *field) { m_focusField = field; }
    // The row of the two buttons, Delete on the left and Done on the right.
    QLayout *takeButtonRow();

    // Closes the popover (or the window) that shows the editor.
    void dismiss();

    // Writes the edit into the document; called once, after the editor was
    // shown. A subclass calls finish() from its destructor.
    virtual void writeBack() = 0;
    void finish();

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPushButton *m_deleteButton;
    QPushButton *m_doneButton;
    QWidget *m_focusField = nullptr;
    QLayout *m_buttonRow;
    bool m_shown = false;
    bool m_written = false;
};

} // namespace corvantis
