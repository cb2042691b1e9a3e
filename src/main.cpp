#include "window/Application.h"

#include <QApplication>

#include <sys/resource.h>

int main(int argc, char *argv[])
{
    // Every image of an open map is held open, so that the map still saves
    // after its package is moved: allow as many open files as the system
    // lets this process have.
    if (rlimit files{}; ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    QApplication qtApplication(argc, argv);
    corvantis::Application application;
    if (!application.openInitialDocuments(QApplication::arguments().mid(1)))
        return 1;
    return QApplication::exec();
}
