/*
 * Shows the note or link editor in a popover under the first selected topic and ties each editor
 * to its window flag. A flag turning true leads through flagChanged() to open(), and one turning
 * false leads to close(). The popover's closed signal clears the flag, which comes back through
 * flagChanged() and finds nothing left to close. Changes of selection, items or label editing run
 * update(), which can close the popover but does not move it to another topic.
 */
#include "canvas/interaction/TopicEditorPopovers.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemQueries.h"
#include "canvas/view/CanvasViewGeometry.h"
#include "canvas/interaction/LinkEditor.h"
#include "canvas/interaction/NoteEditor.h"
#include "platform/widgets/Popover.h"

#include <QGraphicsView>

namespace corvantis {

namespace {

// The topic an editor may show on: the first selected in canvas order,
// unless labels are being edited (every selected topic then edits its own).
std::optional<CanvasItem> presentingItem(const WindowContext &context)
{
    const Canvas *canvas = context.canvas();
    if (!canvas || context.flag(WindowContext::Flag::EditTopicLabel))
        return std::nullopt;
    std::optional<CanvasItem> item = firstSelectedItem(canvas->selection(), canvas->items());
    // The binding yields nothing when its topic cannot be read. That counts as nothing to show,
    // and the next selected topic is not tried instead.
    if (item && !item->topic.get())
        return std::nullopt;
    return item;
}

} // namespace

TopicEditorPopovers::TopicEditorPopovers(QGraphicsView *view, WindowContext *context, QObject *parent)
    : QObject(parent), m_view(view), m_context(context)
{
    if (!context)
        return;
    connect(context, &WindowContext::flagChanged, this, &TopicEditorPopovers::flagChanged);
    if (Canvas *canvas = context->canvas()) {
        connect(canvas, &Canvas::selectionChanged, this, &TopicEditorPopovers::update);
        connect(canvas, &Canvas::itemsChanged, this, &TopicEditorPopovers::update);
    }
    // A flag set before the connection above sends no signal here, so it is handled by hand. With
    // both set, link comes second and replaces the note editor.
    for (Editor editor : {Editor::note, Editor::link}) {
        if (context->flag(flagOf(editor)))
            flagChanged(flagOf(editor), true);
    }
}

TopicEditorPopovers::~TopicEditorPopovers()
{
    close();
}

Popover *TopicEditorPopovers::popover() const
{
    return m_popover.data();
}

WindowContext::Flag TopicEditorPopovers::flagOf(Editor editor)
{
    return editor == Editor::note ? WindowContext::Flag::IsNoteEditorPresented
                                  : WindowContext::Flag::IsLinkEditorPresented;
}

void TopicEditorPopovers::flagChanged(WindowContext::Flag flag, bool value)
{
    if (flag == WindowContext::Flag::EditTopicLabel) {
        update();
        return;
    }
    if (flag != flagOf(Editor::note) && flag != flagOf(Editor::link))
        return;
    const Editor editor = flag == flagOf(Editor::note) ? Editor::note : Editor::link;
    if (value)
        open(editor);
    else if (m_popover && m_editor == editor)
        close();
}

void TopicEditorPopovers::open(Editor editor)
{
    if (!m_context || !m_view)
        return;
    const std::optional<CanvasItem> item = presentingItem(*m_context);
    if (m_popover && m_editor == editor && item && item->proxy->identifier() == m_topic)
        return;
    // Closed before the item is tested, so a request that cannot be shown still takes down the
    // popover already open.
    close();
    if (!item || !item->proxy->identifier()) {
        m_context->setFlag(flagOf(editor), false);
        return;
    }
    m_editor = editor;
    m_topic = *item->proxy->identifier();
    QWidget *content = editor == Editor::note ? static_cast<QWidget *>(new NoteEditor(item->topic))
                                              : static_cast<QWidget *>(new LinkEditor(item->topic));
    m_popover = new Popover(content, m_view);
    // The popover and the editor are captured by value. When link replaces note, the note
    // popover's signal must clear the note flag and leave alone an m_popover that may already hold
    // the link editor.
    connect(m_popover, &Popover::closed, this, [this, popover = m_popover.data(), editor] {
        if (m_popover == popover)
            m_popover = nullptr;
        if (m_context)
            m_context->setFlag(flagOf(editor), false);
    });
    m_popover->showBelow(screenRect(*m_view, topicViewRect(*item, canvasZoom(m_context->documentModel()))));
}

void TopicEditorPopovers::close()
{
    // m_popover is emptied first, so that a flag change set off by the closing does not call
    // close() again.
    if (QPointer<Popover> popover = m_popover) {
        m_popover = nullptr;
        popover->close();
    }
}

// The popover stays only while its topic is still the one it would show on.
void TopicEditorPopovers::update()
{
    if (!m_popover || !m_context)
        return;
    const std::optional<CanvasItem> item = presentingItem(*m_context);
    // An item without an identifier also counts as a different topic, since an empty optional
    // equals no string.
    if (!item || item->proxy->identifier() != m_topic)
        close();
}

} // namespace corvantis
