#pragma once

#include "document/Bindings.h"
#include "canvas/interaction/PopoverEditor.h"

class QLineEdit;
class QToolButton;

namespace corvantis {

// The small editor of one topic's link, shown in a popover. The field shows
// the stored address; the link is written when the editor leaves the screen,
// however it is closed, and only when the user changed the text and the new
// link differs from the stored one. Stored bytes the editor cannot read (a
// link written by another program) are thus kept unless the user types a
// new link or deletes it.
class LinkEditor : public PopoverEditor
{
    Q_OBJECT
public:
    // The text is filled at once from the stored link.
    explicit LinkEditor(TopicBinding topic, QWidget *parent = nullptr);
    ~LinkEditor() override;

    QLineEdit *field() const { return m_field; }
    QToolButton *openButton() const { return m_openButton; }

    QSize sizeHint() const override;

protected:
    void writeBack() override;

private:
    void updateDeleteButton();
    // Opens what the field says now, before it is stored; web and mail
    // addresses only.
    void openLink();
    void deleteLink();

    TopicBinding m_topic;
    QLineEdit *m_field;
    QToolButton *m_openButton;
    // Stored bytes that show as an empty field: Delete still removes them.
    bool m_hasUnreadableLink = false;
    bool m_edited = false;
};

} // namespace corvantis
