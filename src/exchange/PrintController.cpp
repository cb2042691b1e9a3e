/*
 * Turns a window flag into the life of a dialog, and the end of the dialog back into the flag.
 * Setting the flag starts a timer whose callback opens the dialog; clearing it rejects the dialog,
 * which ends in the same finished handler as a close by the user.
 */
#include "exchange/PrintController.h"

#include "canvas/state/LabelEditing.h"
#include "exchange/MapPicture.h"
#include "exchange/ShareDialog.h"

#include <QTimer>
#include <QWidget>

namespace corvantis {

PrintController::PrintController(WindowContext &context, QWidget *window)
    : QObject(window), m_context(&context), m_window(window)
{
    connect(&context, &WindowContext::flagChanged, this, &PrintController::flagChanged);
}

QImage PrintController::image() const
{
    return m_dialog ? m_dialog->image() : QImage();
}

void PrintController::flagChanged(WindowContext::Flag flag, bool value)
{
    if (flag != WindowContext::Flag::IsActivityPresented)
        return;
    if (!value) {
        if (m_dialog)
            m_dialog->reject();
        return;
    }
    // Dies with the window.
    QTimer::singleShot(kDelayMs, this, [this] {
        // Checked again because the flag may have been cleared during the delay, and because on,
        // off, on within 300 ms leaves two timers pending, of which only the first may open a
        // dialog.
        if (m_context && m_context->flag(WindowContext::Flag::IsActivityPresented) && !m_dialog)
            present();
    });
}

void PrintController::present()
{
    endLabelEditing(*m_context);
    m_dialog = new ShareDialog(std::make_shared<const MapPicture>(m_context->documentModel()), QImage(), m_window);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog->setWindowModality(Qt::WindowModal);
    connect(m_dialog, &QDialog::finished, this, [this] {
        // Cleared before the flag, so that flagChanged, on hearing of the cleared flag, finds no
        // dialog to reject a second time.
        m_dialog = nullptr;
        if (m_context)
            m_context->setFlag(WindowContext::Flag::IsActivityPresented, false);
    });
    m_dialog->open();
}

} // namespace corvantis
