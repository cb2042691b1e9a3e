#include "themes/ThemeController.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QSet>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace corvantis {

namespace {

using FileWorkResult = std::optional<ThemeStoreError>;

ThemeStoreError noFolderError()
{
    return {QCoreApplication::translate("ThemeController", "There is no folder for your themes.")};
}

ThemeStoreError invalidIdentifierError()
{
    return {QCoreApplication::translate("ThemeController", "The theme has no valid identifier.")};
}

// Runs file work on the global thread pool and hands its result to `done` on
// the thread of `context`. The watcher is a child of the context, so a
// context that is gone takes the pending result with it.
void runInBackground(QObject *context, std::function<FileWorkResult()> work,
                     std::function<void(const FileWorkResult &)> done)
{
    QFuture<FileWorkResult> future = QtConcurrent::run(QThreadPool::globalInstance(), std::move(work));
    if (!done)
        return;
    Q_ASSERT(QThread::currentThread() == context->thread());
    auto *watcher = new QFutureWatcher<FileWorkResult>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)] {
        const FileWorkResult result = watcher->result();
        // The completion may delete its context; the watcher, which holds
        // this very function, must outlive the call.
        watcher->setParent(nullptr);
        watcher->deleteLater();
        done(result);
    });
    watcher->setFuture(future);
}

// Labels compare by code point after canonical composition, case-sensitive
// and independent of the locale.
bool labelOrdersBefore(const Theme &a, const Theme &b)
{
    if (!a.label || !b.label)
        return false;
    const QList<uint> left = a.label->normalized(QString::NormalizationForm_C).toUcs4();
    const QList<uint> right = b.label->normalized(QString::NormalizationForm_C).toUcs4();
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
}

// A theme without a label orders neither before nor after any other, which
// is no strict weak ordering; a plain stable insertion sort stays well
// defined with it, where the standard sorts would not.
void sortByLabel(QList<Theme> &themes)
{
    for (qsizetype i = 1; i < themes.size(); ++i) {
        qsizetype j = i;
        while (j > 0 && labelOrdersBefore(themes[i], themes[j - 1]))
            --j;
        if (j != i)
            themes.move(i, j);
    }
}

void appendListable(QList<Theme> &themes, QSet<QString> &seen, std::optional<Theme> theme)
{
    if (!theme || !theme->identifier() || theme->identifier()->isEmpty())
        return;
    if (seen.contains(*theme->identifier()))
        return;
    seen.insert(*theme->identifier());
    themes.append(std::move(*theme));
}

// Writes an already duplicated theme as a new user theme file.
FileWorkResult storeNewCopy(const Theme &copy)
{
    const std::optional<QString> folder = userThemesFolder();
    if (!folder)
        return noFolderError();
    const std::optional<QString> file = ThemeController::themeURL(ThemeOwnership::user, copy);
    if (!file)
        return invalidIdentifierError();
    // A folder that cannot be made shows up as the write's own error.
    if (!QFileInfo::exists(*folder))
        QDir().mkpath(*folder);
    return writeNewThemeFile(copy, *file);
}

} // namespace

ThemeController &ThemeController::shared()
{
    static ThemeController *const instance = [] {
        auto *store = new ThemeController;
        // Completions without a context of their own run on the GUI thread.
        if (QCoreApplication *app = QCoreApplication::instance())
            store->moveToThread(app->thread());
        return store;
    }();
    return *instance;
}

ThemeController::ThemeController() = default;

std::optional<QString> ThemeController::themeURL(ThemeOwnership owner, const std::optional<Theme> &theme)
{
    if (owner == ThemeOwnership::application) {
        if (!theme || !theme->identifier())
            return applicationThemesFolder();
        if (const std::optional<ApplicationTheme> builtIn = applicationThemeFromRaw(*theme->identifier()))
            return applicationThemeFile(*builtIn);
        return std::nullopt;
    }
    const std::optional<QString> folder = userThemesFolder();
    if (!folder || !theme || !theme->identifier())
        return folder;
    return userThemeFile(*folder, *theme->identifier());
}

ThemeOwnership ThemeController::ownership(const QString &identifier)
{
    return applicationThemeFromRaw(identifier) ? ThemeOwnership::application : ThemeOwnership::user;
}

ThemeOwnership ThemeController::ownership(const Theme &theme)
{
    return theme.identifier() ? ownership(*theme.identifier()) : ThemeOwnership::user;
}

std::optional<Theme> ThemeController::loadTheme(const QString &identifier)
{
    const std::optional<QString> file = themeURL(ownership(identifier), Theme(identifier));
    if (!file)
        return std::nullopt;
    return readThemeFile(*file);
}

QList<Theme> ThemeController::loadThemes(ThemeOwnership owner)
{
    QList<Theme> themes;
    QSet<QString> seen;
    if (owner == ThemeOwnership::application) {
        for (ApplicationTheme builtIn : allApplicationThemes())
            appendListable(themes, seen, readThemeFile(applicationThemeFile(builtIn)));
    } else if (const std::optional<QString> folder = userThemesFolder()) {
        // Hidden files are left out; sorting by name makes "the first of each
        // identifier" the same on every run.
        const QFileInfoList entries = QDir(*folder).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo &entry : entries) {
            std::optional<Theme> theme = readThemeFile(entry.filePath());
            // A theme the store could not rename or delete is not offered.
            if (theme && theme->identifier() && !isSafeThemeIdentifier(*theme->identifier()))
                continue;
            appendListable(themes, seen, std::move(theme));
        }
    }
    sortByLabel(themes);
    return themes;
}

std::optional<ThemeStoreError> ThemeController::addUserTheme(const Theme &theme, Theme *stored)
{
    const Theme copy = theme.duplicated();
    if (stored)
        *stored = copy;
    return storeNewCopy(copy);
}

void ThemeController::saveTheme(const Theme &theme, QObject *context, SaveCompletion completion)
{
    const Theme stored = theme.duplicated();
    auto work = [stored]() -> FileWorkResult { return storeNewCopy(stored); };
    std::function<void(const FileWorkResult &)> done;
    if (completion)
        done = [stored, completion = std::move(completion)](const FileWorkResult &error) { completion(stored, error); };
    runInBackground(context ? context : this, std::move(work), std::move(done));
}

std::optional<ThemeStoreError> ThemeController::updateTheme(const Theme &theme)
{
    const std::optional<QString> folder = userThemesFolder();
    if (!folder)
        return noFolderError();
    if (ownership(theme) == ThemeOwnership::application)
        return ThemeStoreError{QCoreApplication::translate("ThemeController", "Built-in themes cannot be changed.")};
    const std::optional<QString> file = themeURL(ThemeOwnership::user, theme);
    if (!theme.identifier() || !file)
        return invalidIdentifierError();
    if (!QFileInfo::exists(*folder) && !QDir().mkpath(*folder))
        return ThemeStoreError{QCoreApplication::translate("ThemeController", "The themes folder could not be created.")};
    return writeThemeFile(theme, *file);
}

void ThemeController::deleteTheme(const Theme &theme, QObject *context, DeleteCompletion completion)
{
    const std::optional<QString> folder = userThemesFolder();
    const std::optional<QString> file = themeURL(ThemeOwnership::user, theme);
    const bool hasIdentifier = theme.identifier().has_value();
    auto work = [folder, file, hasIdentifier]() -> FileWorkResult {
        if (!folder)
            return noFolderError();
        if (!hasIdentifier || !file)
            return invalidIdentifierError();
        QFile themeFile(*file);
        const bool removed = themeFile.remove();
        advanceThemeStoreGeneration();
        if (!removed) {
            //: %1 is the system's reason.
            return ThemeStoreError{QCoreApplication::translate("ThemeController", "The theme could not be deleted: %1")
                                       .arg(themeFile.errorString())};
        }
        return std::nullopt;
    };
    runInBackground(context ? context : this, std::move(work), std::move(completion));
}

QColor ThemeController::nextColor(const std::optional<Theme> &theme)
{
    if (!theme || !theme->templateColors || theme->templateColors->isEmpty())
        return QColor(Qt::black);
    const QList<QColor> &colors = *theme->templateColors;
    const qsizetype index = m_nextColorIndex && *m_nextColorIndex < colors.size() ? *m_nextColorIndex : 0;
    m_nextColorIndex = index + 1;
    return colors[index];
}

} // namespace corvantis
