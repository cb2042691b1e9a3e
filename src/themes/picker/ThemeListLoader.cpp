/*
 * Runs each reload on a pool thread with its own watcher and number, so that loads finishing out
 * of order cannot put older lists over newer ones. The worker captures nothing of the loader,
 * which may therefore be deleted while it runs.
 */
#include "themes/picker/ThemeListLoader.h"

#include "themes/ThemeController.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace corvantis {

namespace {

using ThemeLists = std::pair<QList<Theme>, QList<Theme>>;

} // namespace

ThemeListLoader::ThemeListLoader(Loaded loaded, QObject *owner) : QObject(owner), m_loaded(std::move(loaded))
{
}

void ThemeListLoader::reload()
{
    const quint64 generation = ++m_generation;
    ++m_pending;
    auto *watcher = new QFutureWatcher<ThemeLists>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        // Counted before the check, because dropped loads end too: after two quick reloads, load 1
        // finds m_generation at 2 and is dropped, yet m_pending still goes from 2 to 1.
        --m_pending;
        if (generation != m_generation)
            return;
        const ThemeLists lists = watcher->result();
        m_loaded(lists.first, lists.second);
        emit finished();
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [] {
        QList<Theme> user = ThemeController::loadThemes(ThemeOwnership::user);
        return ThemeLists(std::move(user), ThemeController::loadThemes(ThemeOwnership::application));
    }));
}

} // namespace corvantis
