#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace corvantis {

// Opens a window-modal alert titled with a failure's description, with one
// dismiss button (the platform's OK unless a text is given). It deletes
// itself when closed.
QMessageBox *openErrorAlert(QWidget *parent, const QString &description, const QString &buttonText = QString());

} // namespace corvantis
