#pragma once

#include "canvas/state/Canvas.h"
#include "document/DocumentModel.h"

#include <QObject>
#include <QPointer>

namespace corvantis {

// The state one document window hands to its menus and views: the document,
// the canvas, the label-editing flag, the presentation flag of every panel and
// sheet, and the selected inspector tab. Views receive it at construction;
// application-wide code reaches the active window's context through
// Application::activeWindowContext().
class WindowContext : public QObject
{
    Q_OBJECT
public:
    enum class Flag {
        EditTopicLabel,
        IsOutlinePresented,
        IsInspectorPresented,
        IsThemePickerPresented,
        IsImagePickerPresented,
        IsStickerPickerPresented,
        IsNoteEditorPresented,
        IsLinkEditorPresented,
        IsSettingsPresented,
        IsSearchPresented,
        IsActivityPresented,
        IsExportAsTextPresented,
        IsExportAsOPMLPresented,
    };
    Q_ENUM(Flag)

    // The context does not own the model or the canvas; the window does.
    WindowContext(DocumentModel *model, Canvas *canvas, QObject *parent = nullptr);

    DocumentModel *documentModel() const { return m_model; }
    Canvas *canvas() const { return m_canvas; }
    QUndoStack *undoStack() const;

    bool flag(Flag flag) const { return m_flags[int(flag)]; }
    // Announces every assignment that changes the flag.
    void setFlag(Flag flag, bool value);

    int inspectorSelectedTabIndex() const { return m_inspectorSelectedTabIndex; }
    void setInspectorSelectedTabIndex(int index);

signals:
    void flagChanged(corvantis::WindowContext::Flag flag, bool value);
    void inspectorSelectedTabIndexChanged(int index);

private:
    QPointer<DocumentModel> m_model;
    QPointer<Canvas> m_canvas;
    bool m_flags[int(Flag::IsExportAsOPMLPresented) + 1] = {};
    int m_inspectorSelectedTabIndex = 0;
};

} // namespace corvantis
