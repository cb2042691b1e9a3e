#pragma once

#include "canvas/state/WindowContext.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QGraphicsView;

namespace corvantis {

class Popover;

// The note and link editors the window's commands open for the selected
// topic. While the window's flag for an editor is set, that editor shows in
// a popover under the selected topic; with several topics selected, under
// the first of them in canvas order. Not on a topic whose label is being
// edited. The flag is true exactly while the popover is open: closing it
// clears the flag, and a flag that cannot be shown (nothing selected, a
// label being edited, the topic gone) is cleared at once. One popover shows
// at a time: opening one editor closes the other.
class TopicEditorPopovers : public QObject
{
    Q_OBJECT
public:
    enum class Editor { note, link };

    TopicEditorPopovers(QGraphicsView *view, WindowContext *context, QObject *parent = nullptr);
    ~TopicEditorPopovers() override;

    Popover *popover() const;
    // The topic and the editor the open popover shows.
    const QString &topicIdentifier() const { return m_topic; }
    Editor editor() const { return m_editor; }

    static WindowContext::Flag flagOf(Editor editor);

private:
    void flagChanged(WindowContext::Flag flag, bool value);
    void update();
    void open(Editor editor);
    void close();

    QPointer<QGraphicsView> m_view;
    QPointer<WindowContext> m_context;
    QPointer<Popover> m_popover;
    QString m_topic;
    Editor m_editor = Editor::note;
};

} // namespace corvantis
