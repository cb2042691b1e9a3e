/*
 * Triggering the action builds a window-modal dialog around a new notes view, or raises the dialog
 * that is still open. The guarded pointer m_dialog decides which: it is set on opening and turns
 * null by itself when the closed dialog is deleted, so the next trigger builds a fresh one.
 */
#include "panels/ReleaseNotesNavigationLink.h"

#include "panels/ReleaseNotesView.h"
#include "panels/SettingsPage.h"
#include "platform/widgets/Icons.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QVBoxLayout>

namespace corvantis {

namespace {

constexpr QSize kSize(440, 600);

} // namespace

ReleaseNotesNavigationLink::ReleaseNotesNavigationLink(Preferences &preferences, QWidget *window, QObject *parent)
    : QObject(parent),
      m_preferences(preferences),
      m_window(window),
      //: Menu/Toolbar: Action to present the release notes.
      m_action(new QAction(icon(QStringLiteral("rays")),
                           QCoreApplication::translate("ReleaseNotesNavigationLink", "What's New"), this))
{
    connect(m_action, &QAction::triggered, this, &ReleaseNotesNavigationLink::open);
}

void ReleaseNotesNavigationLink::open()
{
    if (m_dialog) {
        m_dialog->raise();
        return;
    }
    auto *dialog = new QDialog(m_window);
    // Closing must delete the dialog: m_dialog would otherwise stay set, and later triggers would
    // only raise a hidden dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->resize(kSize);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *notes = new ReleaseNotesView(m_preferences);
    //: Header: Title.
    const QString title = QCoreApplication::translate("ReleaseNotesView", "What's New");
    dialog->setWindowTitle(title);
    auto *page = new SettingsPage(title, notes, false, SettingsPage::Bar::full, dialog);
    layout->addWidget(page);
    // Rejecting and accepting end alike here: the result is not read, and both hide and delete the
    // dialog.
    connect(page, &SettingsPage::closeRequested, dialog, &QDialog::reject);
    connect(notes, &ReleaseNotesView::dismissRequested, dialog, &QDialog::accept);
    m_dialog = dialog;
    dialog->open();
}

} // namespace corvantis
