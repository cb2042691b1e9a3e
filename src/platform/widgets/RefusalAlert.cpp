/*
 * Shows a command's refusal through the failure alert, restyled as a warning. Without a reason no
 * alert opens; either way the argument comes back unchanged.
 */
#include "platform/widgets/RefusalAlert.h"

#include "platform/widgets/FailureAlert.h"

#include <QApplication>
#include <QMessageBox>

namespace corvantis {

std::optional<QString> showRefusal(const QString &commandTitle, std::optional<QString> reason)
{
    if (!reason)
        return reason;
    QMessageBox *alert = openFailureAlert(QApplication::activeWindow(), *reason, QString());
    // Nothing went wrong: the command declined.
    alert->setIcon(QMessageBox::Warning);
    alert->setWindowTitle(commandTitle);
    return reason;
}

} // namespace corvantis
