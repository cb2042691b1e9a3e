#pragma once

#include "platform/plist/PlistValue.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

namespace corvantis {

// The application's own settings, kept with their types in an XML property
// list so that a reader can tell a value that is absent from one stored with
// another type. Every change is saved at once, atomically.
class Preferences : public QObject
{
    Q_OBJECT

public:
    // Reads the store at `filePath`; a missing file is an empty store. A file
    // that cannot be read starts an empty store too (see loadError()), and is
    // replaced by the first change.
    explicit Preferences(const QString &filePath, QObject *parent = nullptr);

    // The store of the application, in its configuration folder.
    static Preferences &shared();
    static QString sharedFilePath();

    QString filePath() const { return m_filePath; }
    QString loadError() const { return m_loadError; }

    std::optional<plist::Value> value(const QString &key) const;
    // Each gives nothing when the key is absent or holds another type.
    std::optional<QString> string(const QString &key) const;
    std::optional<bool> boolean(const QString &key) const;
    std::optional<std::int64_t> integer(const QString &key) const;

    // Stores the value (a `Type::None` value removes the key) and saves the
    // store. A value that cannot be written as a property list (nested too
    // deep) is refused and changes nothing. Otherwise the value takes effect
    // even when saving fails; the result and `error` then say why it was not
    // kept on disk.
    bool setValue(const QString &key, const plist::Value &value, QString *error = nullptr);
    bool remove(const QString &key, QString *error = nullptr);

signals:
    // A key's value was set to a different value or removed.
    void changed(const QString &key);

private:
    static std::optional<QByteArray> encode(const plist::Dictionary &values, QString *error);
    bool save(const QByteArray &bytes, QString *error) const;

    const QString m_filePath;
    mutable QMutex m_mutex;
    plist::Dictionary m_values;
    QString m_loadError;
};

} // namespace corvantis
