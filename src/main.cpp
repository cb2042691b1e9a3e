#include "window/Application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qtApplication(argc, argv);
    corvantis::Application application;
    if (!application.openInitialDocuments(QApplication::arguments().mid(1)))
        return 1;
    return QApplication::exec();
}
