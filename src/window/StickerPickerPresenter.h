#pragma once

#include "canvas/state/WindowContext.h"

#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace corvantis {

class Popover;
class StickerPicker;
class WindowActions;

// Shows the sticker picker in a popover while the window's sticker-picker
// flag is set: under the control that shows the "Sticker" command, or under
// the first selected topic when no such control is on the screen. A pick
// goes to the window's "Sticker" command, which gives it to the selected
// topics, and closes the picker; a colour chosen there becomes the command's
// tint. However the popover closes, the flag is cleared.
class StickerPickerPresenter : public QObject
{
    Q_OBJECT
public:
    StickerPickerPresenter(WindowContext &context, const WindowActions &actions, QWidget *window);

    // The picker shown now, or null.
    StickerPicker *picker() const;
    Popover *popover() const;

private:
    void flagChanged(WindowContext::Flag flag, bool value);
    void open();
    void close();
    QRect anchor() const;

    QPointer<WindowContext> m_context;
    const WindowActions &m_actions;
    QPointer<QWidget> m_window;
    QPointer<Popover> m_popover;
    QPointer<StickerPicker> m_picker;
};

} // namespace corvantis
