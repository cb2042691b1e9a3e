#pragma once

#include <QObject>

class QGraphicsView;

namespace corvantis {

class CanvasSelectionAndMagnification;
class TopicAccessoryLayer;
class TopicEditorPopovers;
class TopicToolbarLayer;
class WindowContext;

// Everything the user does on a canvas view besides the topics' own
// gestures: selection and zoom on the empty canvas, the topic toolbars, the
// note and link badges, and the editors of the selected topic. Attaches to
// the view from outside and lives as long as it.
class CanvasInteraction : public QObject
{
    Q_OBJECT
public:
    CanvasInteraction(QGraphicsView *view, WindowContext *context);

    CanvasSelectionAndMagnification *selectionAndMagnification() const { return m_selection; }
    TopicToolbarLayer *toolbars() const { return m_toolbars; }
    TopicAccessoryLayer *badges() const { return m_badges; }
    TopicEditorPopovers *editorPopovers() const { return m_popovers; }

private:
    CanvasSelectionAndMagnification *m_selection;
    TopicToolbarLayer *m_toolbars;
    TopicAccessoryLayer *m_badges;
    TopicEditorPopovers *m_popovers;
};

} // namespace corvantis
