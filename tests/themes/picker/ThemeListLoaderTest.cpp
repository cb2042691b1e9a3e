/*
 * Checks that overlapping reloads give a single report and that a loader whose owner is destroyed
 * gives none.
 */
#include "themes/ThemeFiles.h"
#include "themes/picker/ThemeListLoader.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

using namespace corvantis;

namespace {

TEST(ThemeListLoader, OnlyTheLatestLoadReports)
{
    QTemporaryDir dir;
    ScopedUserThemesFolder folder(dir.path());
    QObject owner;
    int reports = 0;
    qsizetype builtIn = 0;
    auto *loader = new ThemeListLoader([&](const QList<Theme> &, const QList<Theme> &application) {
        ++reports;
        builtIn = application.size();
    }, &owner);
    loader->reload();
    // Called before the event loop runs, so the first load is superseded while its result is still
    // undelivered.
    loader->reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loader->isLoading(); }, 5000));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(builtIn, 20);
}

TEST(ThemeListLoader, AGoneOwnerIsNeverCalled)
{
    int reports = 0;
    auto owner = std::make_unique<QObject>();
    auto *loader = new ThemeListLoader([&](const QList<Theme> &, const QList<Theme> &) { ++reports; }, owner.get());
    loader->reload();
    owner.reset();
    // Loading must finish before events are processed; otherwise a stray report could arrive after
    // the check and go unnoticed.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 0);
}

} // namespace
