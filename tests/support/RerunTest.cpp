/*
 * Runs the current test again in a child process and judges it by its exit and by the summary
 * gtest prints. runUnprivileged joins the steps: under root it builds a setpriv command, picks a
 * program file the other user can reach, starts the child and waits for it. The child makes the
 * same call but is no longer root, so it gets RunHere and goes on into the test body instead of
 * starting another process.
 */
#include "RerunTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvantis::testing {

namespace {

// Whether every user may run the program at `path`: it and every folder
// above it open to others.
bool runnableByAnyone(const QString &path)
{
    struct stat info;
    // Both bits must be set: mode 0755 passes, 0711 fails for want of read.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || (info.st_mode & (S_IROTH | S_IXOTH)) != (S_IROTH | S_IXOTH))
        return false;
    // Folders need only the search bit, so 0711 is enough here; the loop ends before testing the
    // root folder itself.
    for (QDir folder = QFileInfo(path).absoluteDir(); !folder.isRoot(); folder.cdUp()) {
        if (::stat(QFile::encodeName(folder.path()).constData(), &info) != 0 || !(info.st_mode & S_IXOTH))
            return false;
    }
    return true;
}

} // namespace

std::unique_ptr<QProcess> startThisTestAgain(const QStringList &prefix, const QProcessEnvironment &environment,
                                             const QString &program)
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
    QProcessEnvironment combined = QProcessEnvironment::systemEnvironment();
    for (const QString &key : environment.keys()) {
        if (environment.value(key).isEmpty())
            combined.remove(key);
        else
            combined.insert(key, environment.value(key));
    }
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(combined);
    process->setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = prefix;
    arguments << (program.isEmpty() ? QCoreApplication::applicationFilePath() : program) << filter;
    // The list is passed by reference, so takeFirst has removed the command from it before start
    // runs. With an empty prefix, that command is the test program.
    process->start(arguments.takeFirst(), arguments);
    return process;
}

void expectPassed(QProcess &process, int timeoutMs)
{
    ASSERT_TRUE(process.waitForStarted()) << process.errorString().toStdString();
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished)
        process.kill();
    const QByteArray output = process.readAll();
    // Exit code 0 is not enough: a skipped test, or a filter matching nothing, also exits with 0
    // but reports "0 tests."
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
                && output.contains("[  PASSED  ] 1 test."))
        << output.toStdString();
}

Privilege runUnprivileged()
{
    if (::geteuid() != 0)
        return Privilege::RunHere;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    const passwd *nobody = ::getpwnam("nobody");
    if (setpriv.isEmpty() || !nobody)
        return Privilege::Unavailable;
    const QStringList prefix{setpriv, QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                             QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups")};
    // The runtime folder made for root is not usable by another user.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
    environment.insert(QStringLiteral("TMPDIR"), QString());
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
    // A build folder other users cannot reach runs from a copy of the
    // program (which holds the project's code; the libraries are the
    // system's).
    QTemporaryDir copyFolder;
    QString program = QCoreApplication::applicationFilePath();
    if (!runnableByAnyone(program)) {
        const QString copy = copyFolder.filePath(QFileInfo(program).fileName());
        // QTemporaryDir creates its folder with mode 0700, so the folder must be opened as well as
        // the copy.
        if (!QFile::copy(program, copy) || ::chmod(QFile::encodeName(copyFolder.path()).constData(), 0755) != 0
            || ::chmod(QFile::encodeName(copy).constData(), 0755) != 0) {
            ADD_FAILURE() << "could not copy the test program for another user";
            // The failure is already recorded; this value makes RUN_UNPRIVILEGED return instead of
            // skipping or running the body as root.
            return Privilege::RanUnprivileged;
        }
        program = copy;
    }
    const std::unique_ptr<QProcess> process = startThisTestAgain(prefix, environment, program);
    // Waits for the child before copyFolder goes out of scope and deletes the program it runs.
    expectPassed(*process);
    return Privilege::RanUnprivileged;
}

} // namespace corvantis::testing
