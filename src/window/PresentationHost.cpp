/*
 * Keeps one context flag and one dialog in step through a loop of signals: a flag change opens or
 * rejects the dialog, and the dialog's finish sets the flag back to false. The maker is asked for
 * a new dialog at each opening. A replaced maker therefore takes effect at the next one.
 */
#include "window/PresentationHost.h"

#include <QDialog>

namespace corvantis {

PresentationHost::PresentationHost(WindowContext &context, WindowContext::Flag flag, QWidget *window,
                                   DialogMaker makeDialog)
    : QObject(window), m_context(&context), m_flag(flag), m_window(window), m_makeDialog(std::move(makeDialog))
{
    connect(&context, &WindowContext::flagChanged, this, &PresentationHost::flagChanged);
}

void PresentationHost::flagChanged(WindowContext::Flag flag, bool value)
{
    if (flag != m_flag || !m_context)
        return;
    if (!value) {
        if (m_dialog)
            m_dialog->reject();
        return;
    }
    if (m_dialog || !m_makeDialog)
        return;
    m_dialog = m_makeDialog(*m_context, m_window);
    if (!m_dialog)
        return;
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog->setWindowModality(Qt::WindowModal);
    connect(m_dialog, &QDialog::finished, this, [this] {
        // The pointer is emptied before the flag is cleared, so the flagChanged call this causes
        // finds no dialog to reject a second time.
        m_dialog = nullptr;
        if (m_context)
            m_context->setFlag(m_flag, false);
    });
    m_dialog->open();
}

void PresentationHost::setDialogMaker(DialogMaker makeDialog)
{
    const bool could = canPresent();
    m_makeDialog = std::move(makeDialog);
    if (canPresent() != could)
        emit canPresentChanged(canPresent());
}

} // namespace corvantis
