/*
 * Turns a window's two export flags into a save question and then a written file. A flag change
 * reaches flagChanged, which calls present or withdraw; the chooser's answer goes to finish, which
 * clears the flags and hands a chosen path to write. Clearing the flags comes back through
 * flagChanged while finish is still running. m_presented and m_round decide whether a change or an
 * answer still counts, so the order in which they are set matters.
 */
#include "exchange/ExportController.h"

#include "canvas/state/LabelEditing.h"
#include "document/DocumentModel.h"
#include "exchange/OutlineOPML.h"
#include "exchange/OutlineText.h"
#include "platform/SafeSave.h"
#include "platform/widgets/DocumentDialogs.h"
#include "platform/widgets/PackageFileDialog.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace corvantis {

namespace {

using Flag = WindowContext::Flag;

ExportTarget targetFor(bool text)
{
    //: File: Name of the file to export.
    const QString name = QCoreApplication::translate("ExportController", "Export");
    if (text)
        return {name + QStringLiteral(".tsv"),
                //: File: Type of an exported outline of tab-indented lines.
                QCoreApplication::translate("ExportController", "Tab-separated text (*.tsv)"), QStringLiteral("tsv")};
    return {name + QStringLiteral(".opml"),
            //: File: Type of an exported OPML outline.
            QCoreApplication::translate("ExportController", "OPML outline (*.opml)"), QStringLiteral("opml")};
}

QDialog *chooseWithDialog(QWidget *window, const ExportTarget &target, std::function<void(std::optional<QString>)> done)
{
    //: File: Title of the dialog that exports the mindmap.
    auto *dialog = new PackageFileDialog(PackageFileDialog::Purpose::saveFile, window, target.suggestedName);
    dialog->setWindowTitle(QCoreApplication::translate("ExportController", "Export"));
    dialog->setNameFilter(target.nameFilter);
    dialog->setDefaultSuffix(target.suffix);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Accepting and cancelling both arrive through this one signal, so cancelling also gives an
    // answer, nullopt. With the dialog as receiver, the connection ends when the dialog is deleted
    // on close.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        const QStringList files = dialog->selectedFiles();
        if (result == QDialog::Accepted && !files.isEmpty())
            done(files.first());
        else
            done(std::nullopt);
    });
    // open() does not wait for the user, so the caller holds the dialog before the answer comes.
    dialog->open();
    return dialog;
}

} // namespace

ExportController::ExportController(WindowContext &context, QWidget *window, ExportChooser chooser,
                                   ExportErrorReporter showError)
    : QObject(window),
      m_context(&context),
      m_window(window),
      m_chooser(std::move(chooser)),
      m_showError(std::move(showError))
{
    connect(&context, &WindowContext::flagChanged, this, &ExportController::flagChanged);
}

ExportChooser ExportController::standardChooser() { return chooseWithDialog; }

ExportErrorReporter ExportController::standardErrorReporter() { return DocumentDialogs::standard().showError; }

void ExportController::flagChanged(WindowContext::Flag flag)
{
    if ((flag != Flag::IsExportAsTextPresented && flag != Flag::IsExportAsOPMLPresented) || !m_context)
        return;
    // The flags are judged together: while a question is open, a second flag turning on changes
    // nothing, and the question is withdrawn only once both are off.
    const bool wanted = m_context->flag(Flag::IsExportAsTextPresented) || m_context->flag(Flag::IsExportAsOPMLPresented);
    if (wanted && !m_presented)
        present();
    else if (!wanted && m_presented)
        withdraw();
}

void ExportController::present()
{
    const Kind kind = m_context->flag(Flag::IsExportAsTextPresented) ? Kind::text : Kind::opml;
    // Set, like the round, before the chooser runs: it may answer before it returns, and an answer
    // is dropped unless both match.
    m_presented = true;
    const quint64 round = ++m_round;
    QPointer<ExportController> self(this);
    QDialog *dialog = m_chooser(m_window, targetFor(kind == Kind::text),
                                [self, round, kind](const std::optional<QString> &path) {
                                    if (self && self->m_presented && self->m_round == round)
                                        self->finish(kind, path);
                                });
    // If the answer came inside the call, m_presented is false again and the returned dialog is
    // not kept.
    if (m_presented && m_round == round)
        m_dialog = dialog;
}

void ExportController::withdraw()
{
    // Comes before reject(), whose finished signal makes the standard chooser answer nullopt; the
    // check in present() then drops that answer instead of running finish().
    m_presented = false;
    ++m_round;
    if (QDialog *dialog = m_dialog.data()) {
        m_dialog = nullptr;
        dialog->reject();
    }
}

void ExportController::finish(Kind kind, const std::optional<QString> &path)
{
    // Forgotten first, because clearing the last flag leads to withdraw(), which would otherwise
    // reject the dialog that has just answered.
    m_dialog = nullptr;
    // Still presented while the flags clear, so that the OPML flag left set
    // for a moment does not ask again.
    if (m_context) {
        m_context->setFlag(Flag::IsExportAsTextPresented, false);
        m_context->setFlag(Flag::IsExportAsOPMLPresented, false);
    }
    m_presented = false;
    if (path)
        write(kind, *path);
}

void ExportController::write(Kind kind, const QString &chosenPath)
{
    DocumentModel *model = m_context ? m_context->documentModel() : nullptr;
    if (!model)
        return;
    const ExportTarget target = targetFor(kind == Kind::text);
    // For a text export "map" becomes "map.tsv", while "map.txt" keeps the suffix the user gave
    // it.
    const QString path =
        QFileInfo(chosenPath).suffix().isEmpty() ? chosenPath + QLatin1Char('.') + target.suffix : chosenPath;
    // Done before the document is read, so that any label change stored by ending the edit is part
    // of the export.
    endLabelEditing(*m_context);
    const Document &document = model->document();
    const QString text = kind == Kind::text ? exportContentsAsText(document) : exportContentsAsOPML(document, QString());
    QString error;
    if (SafeSave::writeFile(path, text.toUtf8(), &error))
        return;
    if (m_showError)
        //: File: Message when an export could not be written; %1 is the file's name.
        m_showError(m_window, QCoreApplication::translate("ExportController", "The export could not be saved as “%1”.")
                                  .arg(QFileInfo(path).fileName()),
                    error);
}

} // namespace corvantis
