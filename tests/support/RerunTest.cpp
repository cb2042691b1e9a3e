#include "RerunTest.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace corvantis::testing {

std::unique_ptr<QProcess> startThisTestAgain(const QStringList &prefix, const QProcessEnvironment &environment)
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
    arguments << QCoreApplication::applicationFilePath() << filter;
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
    const std::unique_ptr<QProcess> process = startThisTestAgain(prefix, environment);
    expectPassed(*process);
    return Privilege::RanUnprivileged;
}

} // namespace corvantis::testing
