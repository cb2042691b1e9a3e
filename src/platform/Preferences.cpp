/*
 * Keeps a dictionary of typed settings in memory and mirrors it to one property list file. The
 * file is read once, in the constructor; afterwards lookups are answered from memory. A change
 * goes through encoding, then a write of the whole dictionary, then the changed signal. One mutex
 * guards the dictionary, and it is held during the write too, so files reach the disk in the order
 * the changes were made.
 */
#include "platform/Preferences.h"

#include "platform/SafeSave.h"
#include "platform/plist/Plist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>

namespace corvantis {

namespace {

// The stored dictionary; a missing file is an empty one.
std::optional<plist::Dictionary> load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.exists())
        return plist::Dictionary();
    QString reason;
    // Checked before opening, so that an oversized file is never pulled into memory by readAll().
    if (file.size() > plist::kMaxInputSize) {
        reason = QCoreApplication::translate("Preferences", "The file is too large.");
    } else if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
    } else {
        plist::DecodeError decodeError;
        const std::optional<plist::Value> root = plist::read(file.readAll(), &decodeError);
        if (root && root->asDictionary())
            return *root->asDictionary();
        // Decoding can succeed and still be unusable: a list at the root gives the first message,
        // while malformed input gives the decoder's own.
        reason = root ? QCoreApplication::translate("Preferences", "The file holds no dictionary.") : decodeError.message;
    }
    *error = QCoreApplication::translate("Preferences", "The settings in “%1” could not be read: %2").arg(path, reason);
    return std::nullopt;
}

} // namespace

Preferences::Preferences(const QString &filePath, QObject *parent) : QObject(parent), m_filePath(filePath)
{
    if (std::optional<plist::Dictionary> values = load(m_filePath, &m_loadError))
        m_values = std::move(*values);
    else
        qWarning("%s", qPrintable(m_loadError));
}

Preferences &Preferences::shared()
{
    static Preferences &preferences = [] () -> Preferences & {
        // Built and moved inside the initialiser of the outer static: moveToThread() has to be
        // called from the thread that created the object, and other threads calling in meanwhile
        // wait until the move is done.
        static Preferences store(sharedFilePath());
        // Whichever thread reads first, the store belongs to the main thread.
        if (QCoreApplication *application = QCoreApplication::instance())
            store.moveToThread(application->thread());
        return store;
    }();
    return preferences;
}

QString Preferences::sharedFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/Preferences.plist");
}

std::optional<plist::Value> Preferences::value(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    if (const plist::Value *found = m_values.find(key))
        return *found;
    return std::nullopt;
}

std::optional<QString> Preferences::string(const QString &key) const
{
    // value() returns a copy made under the lock, so the type check needs no lock of its own.
    const std::optional<plist::Value> stored = value(key);
    if (stored && stored->asString())
        return *stored->asString();
    return std::nullopt;
}

std::optional<bool> Preferences::boolean(const QString &key) const
{
    const std::optional<plist::Value> stored = value(key);
    if (stored && stored->asBoolean())
        return *stored->asBoolean();
    return std::nullopt;
}

std::optional<std::int64_t> Preferences::integer(const QString &key) const
{
    const std::optional<plist::Value> stored = value(key);
    if (stored && stored->asInteger())
        return *stored->asInteger();
    return std::nullopt;
}

bool Preferences::setValue(const QString &key, const plist::Value &value, QString *error)
{
    if (value.isNone())
        return remove(key, error);
    bool saved = true;
    {
        QMutexLocker lock(&m_mutex);
        if (const plist::Value *current = m_values.find(key); current && *current == value)
            return true;
        // Works on a copy, so that a refused value leaves m_values as it was.
        plist::Dictionary values = m_values;
        values.insert(key, value);
        const std::optional<QByteArray> bytes = encode(values, error);
        if (!bytes)
            return false;
        m_values = std::move(values);
        saved = save(*bytes, error);
    }
    // Emitted after the lock is released: the mutex is not recursive, so a directly connected slot
    // that reads a setting would deadlock otherwise. A failed save still emits, since the value in
    // memory has changed.
    emit changed(key);
    return saved;
}

bool Preferences::remove(const QString &key, QString *error)
{
    bool saved = true;
    {
        QMutexLocker lock(&m_mutex);
        // Removing an absent key succeeds without a write or a signal.
        if (!m_values.remove(key))
            return true;
        const std::optional<QByteArray> bytes = encode(m_values, error);
        saved = bytes && save(*bytes, error);
    }
    emit changed(key);
    return saved;
}

std::optional<QByteArray> Preferences::encode(const plist::Dictionary &values, QString *error)
{
    std::optional<QByteArray> bytes = plist::write(plist::Value(values), plist::Format::Xml);
    if (!bytes && error)
        *error = QCoreApplication::translate("Preferences", "The value cannot be stored in the settings.");
    return bytes;
}

bool Preferences::save(const QByteArray &bytes, QString *error) const
{
    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QCoreApplication::translate("Preferences", "The folder “%1” could not be created.").arg(folder);
        return false;
    }
    // False does not prove that the old file is still there: writeFile() flushes the folder after
    // the new file has replaced it, and that flush can fail too.
    return SafeSave::writeFile(m_filePath, bytes, error);
}

} // namespace corvantis
