#pragma once

#include "canvas/state/WindowContext.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace corvantis {

// What an export offers to write: the suggested file name, the file type
// shown in the dialog, and the suffix added to a name given without one.
struct ExportTarget
{
    QString suggestedName;
    QString nameFilter;
    QString suffix;
};

// Asks where to write an export and calls `done` once, with the chosen path
// or nothing when the user cancels; it may call it before returning. Returns
// the dialog it shows (null when it shows none), which the exporter closes
// when the export is withdrawn.
using ExportChooser = std::function<QDialog *(QWidget *window, const ExportTarget &target,
                                              std::function<void(std::optional<QString>)> done)>;
// Tells of a failure: a short message and the reason.
using ExportErrorReporter = std::function<void(QWidget *window, const QString &message, const QString &reason)>;

// The exporter of one window, over its export-as-text and export-as-OPML
// flags. When either turns on it asks where to write; the text flag wins
// when both are set. On a choice it ends label editing and writes the
// current document, as UTF-8 without a byte-order mark, atomically; a
// failed write is told, naming the file, and the old file stays as it was.
// Whether chosen or cancelled, closing clears the text flag, then the OPML
// flag; both turning off closes the dialog. The document is not changed.
class ExportController : public QObject
{
    Q_OBJECT
public:
    ExportController(WindowContext &context, QWidget *window, ExportChooser chooser = standardChooser(),
                     ExportErrorReporter showError = standardErrorReporter());

    // A window-modal save dialog.
    static ExportChooser standardChooser();
    static ExportErrorReporter standardErrorReporter();

    // Whether a choice is being asked for now.
    bool isPresented() const { return m_presented; }

private:
    enum class Kind { text, opml };

    void flagChanged(WindowContext::Flag flag);
    void present();
    void withdraw();
    void finish(Kind kind, const std::optional<QString> &path);
    void write(Kind kind, const QString &path);

    QPointer<WindowContext> m_context;
    QPointer<QWidget> m_window;
    ExportChooser m_chooser;
    ExportErrorReporter m_showError;
    bool m_presented = false;
    // Tells a late answer to a withdrawn question from the current one.
    quint64 m_round = 0;
    QPointer<QDialog> m_dialog;
};

} // namespace corvantis
