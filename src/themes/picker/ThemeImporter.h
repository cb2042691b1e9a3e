#pragma once

#include "model/Theme.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QMimeData;
class QWidget;

namespace corvantis {

// Imports theme files as new user themes, reading and storing them off the
// GUI thread; the file dialog of the import button and drops on the picker
// both end here. Results come back on the importer's thread while it lives;
// an importer that is gone (its picker closed) is never called back, though
// what was already stored stays.
class ThemeImporter : public QObject
{
    Q_OBJECT
public:
    // Asks the user for theme files; an empty list when none was chosen.
    using FileChooser = std::function<QList<QUrl>(QWidget *parent)>;

    explicit ThemeImporter(QObject *parent = nullptr) : QObject(parent) {}

    // A file dialog for one theme file.
    static QList<QUrl> chooseThemeFile(QWidget *parent);
    // Whether a drag may be dropped for import: it carries URLs.
    static bool acceptsDrop(const QMimeData *data);

    void importUrls(const QList<QUrl> &urls);
    bool isImporting() const { return m_pending > 0; }

signals:
    // Once per batch: the themes stored and the refusals, each naming its file.
    void finished(const QList<Theme> &stored, const QStringList &refusals);

private:
    int m_pending = 0;
};

} // namespace corvantis
