/*
 * Builds a message box on the heap and shows it with open(), which returns at once, so the caller
 * gets the box while it is still up.
 */
#include "platform/widgets/FailureAlert.h"

#include <QMessageBox>

namespace corvantis {

QMessageBox *openFailureAlert(QWidget *parent, const QString &message, const QString &reason)
{
    auto *alert = new QMessageBox(parent);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setIcon(QMessageBox::Critical);
    // Markup characters in the message, such as those in a file name, appear literally.
    alert->setTextFormat(Qt::PlainText);
    alert->setText(message);
    alert->setInformativeText(reason);
    alert->setStandardButtons(QMessageBox::Ok);
    alert->open();
    return alert;
}

} // namespace corvantis
