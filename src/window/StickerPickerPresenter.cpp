/*
 * Opens and closes a sticker popover in answer to one context flag and routes what the picker
 * reports to the sticker command. Setting the flag builds a new picker and popover, placed by
 * anchor(). A pick, a dismissal or the popover's own closing clears the flag, and that change
 * comes back through flagChanged() to close(). Because these paths can overlap, close() and the
 * closed handler both accept a popover that is already forgotten.
 */
#include "window/StickerPickerPresenter.h"

#include "actions/AddStickerButton.h"
#include "canvas/state/CanvasItemQueries.h"
#include "canvas/state/WindowActions.h"
#include "canvas/view/CanvasView.h"
#include "canvas/view/CanvasViewGeometry.h"
#include "panels/StickerPicker.h"
#include "platform/widgets/Popover.h"

#include <QAction>
#include <QMenu>

namespace corvantis {

namespace {

constexpr auto kFlag = WindowContext::Flag::IsStickerPickerPresented;

} // namespace

StickerPickerPresenter::StickerPickerPresenter(WindowContext &context, const WindowActions &actions,
                                               QWidget *window)
    : QObject(window), m_context(&context), m_actions(actions), m_window(window)
{
    connect(&context, &WindowContext::flagChanged, this, &StickerPickerPresenter::flagChanged);
}

StickerPicker *StickerPickerPresenter::picker() const { return m_picker; }

Popover *StickerPickerPresenter::popover() const { return m_popover; }

void StickerPickerPresenter::flagChanged(WindowContext::Flag flag, bool value)
{
    if (flag != kFlag)
        return;
    if (value)
        open();
    else
        close();
}

void StickerPickerPresenter::open()
{
    auto *button = qobject_cast<AddStickerButton *>(m_actions.button(QStringLiteral("AddStickerButton")));
    // An open popover is left alone. When there is no window or command to show one for, the flag
    // is taken back, so it does not stay set with no picker on the screen.
    if (m_popover || !m_window || !button) {
        if (!m_popover && m_context)
            m_context->setFlag(kFlag, false);
        return;
    }
    QPointer<AddStickerButton> command(button);
    m_picker = new StickerPicker(button->tintColor());
    m_popover = new Popover(m_picker, m_window);
    // The pick reaches the command before the flag is cleared, since clearing it closes the
    // popover around the picker. The command is held by a guarded pointer in case it is destroyed
    // while the popover is open.
    connect(m_picker, &StickerPicker::picked, this, [this, command](const QString &assetName) {
        if (command)
            command->pick(assetName);
        if (m_context)
            m_context->setFlag(kFlag, false);
    });
    connect(m_picker, &StickerPicker::tintColorEdited, this, [command](const QColor &color) {
        if (command)
            command->setTintColor(color);
    });
    connect(m_picker, &StickerPicker::dismissRequested, this, [this] {
        if (m_context)
            m_context->setFlag(kFlag, false);
    });
    connect(m_popover, &Popover::closed, this, [this, popover = m_popover.data()] {
        if (m_popover == popover)
            m_popover = nullptr;
        if (m_context)
            m_context->setFlag(kFlag, false);
    });
    m_popover->showBelow(anchor());
}

void StickerPickerPresenter::close()
{
    // Emptying the member first lets a nested call during popover->close() find nothing left to
    // close.
    if (QPointer<Popover> popover = m_popover) {
        m_popover = nullptr;
        popover->close();
    }
}

// Takes the first place that exists: a visible widget showing the command, then the first selected
// item, then a 1 by 1 spot at the middle of the top edge of the view or window. A target 800 wide
// gives x = 400 in its own coordinates, which is then mapped to the screen.
QRect StickerPickerPresenter::anchor() const
{
    if (QAction *action = m_actions.action(QStringLiteral("AddStickerButton"))) {
        for (QObject *object : action->associatedObjects()) {
            auto *widget = qobject_cast<QWidget *>(object);
            // A menu that held the command has closed by the time it runs.
            if (widget && widget->isVisible() && !qobject_cast<QMenu *>(widget))
                return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        }
    }
    auto *view = m_window ? m_window->findChild<CanvasView *>() : nullptr;
    Canvas *canvas = m_context ? m_context->canvas() : nullptr;
    if (view && canvas) {
        if (const std::optional<CanvasItem> item = firstSelectedItem(canvas->selection(), canvas->items()))
            return screenRect(*view, topicViewRect(*item, canvasZoom(m_context->documentModel())));
    }
    const QWidget *target = view ? static_cast<const QWidget *>(view) : m_window.data();
    if (!target)
        return {};
    return QRect(target->mapToGlobal(QPoint(target->width() / 2, 0)), QSize(1, 1));
}

} // namespace corvantis
