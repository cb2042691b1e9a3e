#pragma once

#include "model/Theme.h"

#include <QList>
#include <QObject>

#include <functional>

namespace corvantis {

// Loads the user's and the built-in theme lists off the GUI thread, one after
// the other, and hands them to `loaded` on the owner's thread. Only the
// latest load reports: one that finishes after a newer one was started, or
// after the owner is gone, is dropped.
class ThemeListLoader : public QObject
{
    Q_OBJECT
public:
    using Loaded = std::function<void(const QList<Theme> &userThemes, const QList<Theme> &applicationThemes)>;

    ThemeListLoader(Loaded loaded, QObject *owner);

    void reload();
    bool isLoading() const { return m_pending > 0; }

signals:
    // After the latest load has reported.
    void finished();

private:
    Loaded m_loaded;
    quint64 m_generation = 0;
    int m_pending = 0;
};

} // namespace corvantis
