/*
 * Builds on the general failure alert, giving it a warning icon and, when a text is passed, its
 * own button.
 */
#include "themes/picker/ThemeAlert.h"

#include "platform/widgets/FailureAlert.h"

#include <QMessageBox>

namespace corvantis {

QMessageBox *openErrorAlert(QWidget *parent, const QString &description, const QString &buttonText)
{
    QMessageBox *alert = openFailureAlert(parent, description, QString());
    alert->setIcon(QMessageBox::Warning);
    if (!buttonText.isEmpty()) {
        // Clears the standard buttons first, so that the labelled one stands alone.
        alert->setStandardButtons(QMessageBox::NoButton);
        alert->addButton(buttonText, QMessageBox::AcceptRole);
    }
    return alert;
}

} // namespace corvantis
