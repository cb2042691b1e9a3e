#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace corvantis {

// Tells of a failure without stopping the caller: a window-modal alert with
// the short message, the reason beneath it and an OK button. It deletes
// itself when closed.
QMessageBox *openFailureAlert(QWidget *parent, const QString &message, const QString &reason);

} // namespace corvantis
