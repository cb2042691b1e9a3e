#include "platform/widgets/RefusalAlert.h"

#include <QApplication>
#include <QMessageBox>

namespace corvantis {

std::optional<QString> showRefusal(const QString &commandTitle, std::optional<QString> reason)
{
    if (!reason)
        return reason;
    auto *box = new QMessageBox(QMessageBox::Warning, commandTitle, *reason, QMessageBox::Ok,
                                QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return reason;
}

} // namespace corvantis
