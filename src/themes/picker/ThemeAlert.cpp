#include "themes/picker/ThemeAlert.h"

#include <QMessageBox>

namespace corvantis {

QMessageBox *openErrorAlert(QWidget *parent, const QString &description, const QString &buttonText)
{
    auto *alert = new QMessageBox(parent);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setTextFormat(Qt::PlainText);
    alert->setIcon(QMessageBox::Warning);
    alert->setText(description);
    if (buttonText.isEmpty())
        alert->setStandardButtons(QMessageBox::Ok);
    else
        alert->addButton(buttonText, QMessageBox::AcceptRole);
    alert->open();
    return alert;
}

} // namespace corvantis
