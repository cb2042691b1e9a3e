#pragma once

#include "model/Topic.h"
#include "platform/Preferences.h"
#include "platform/widgets/Animations.h"
#include "platform/widgets/DocumentDialogs.h"
#include "window/DocumentScene.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace corvantis::testing {

inline QString fixturePath(const QString &name)
{
    return QStringLiteral(CORVANTIS_FIXTURES_DIR "/") + name;
}

// A topic labelled with its identifier, at a position under a parent (none
// for a floating one).
inline Topic topicAt(const QString &identifier, const std::optional<QString> &parent, Point position)
{
    Topic topic(identifier);
    topic.parentIdentifier = parent;
    topic.label = identifier;
    topic.position = position;
    return topic;
}

// Copies a folder tree; returns the copy's path.
inline QString copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator entries(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QString target = to + path.mid(from.size());
        if (QFileInfo(path).isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
    return to;
}

// A copy of a fixture package inside `folder`, under the same name.
inline QString copyFixture(const QString &name, const QTemporaryDir &folder)
{
    return copyTree(fixturePath(name), folder.filePath(name));
}

// Every file below a folder,
// with its bytes, so a test can tell whether anything was touched.
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        QFile file(path);
        files.insert(path.mid(folder.size()), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<dir>"));
    }
    return files;
}

// Answers the scene's questions from a script and records what it was told.
struct ScriptedDialogs
{
    std::optional<QString> openPath;
    std::optional<QString> savePath;
    UnsavedChangesChoice unsavedChoice = UnsavedChangesChoice::cancel;
    bool closeAfterFailedSave = false;
    ChangedPackageChoice changedPackageChoice = ChangedPackageChoice::cancel;

    QStringList errors;
    QStringList questions;

    DocumentDialogs dialogs()
    {
        DocumentDialogs dialogs;
        dialogs.chooseOpenPaths = [this](QWidget *) { return openPath ? QStringList{*openPath} : QStringList(); };
        dialogs.chooseSavePath = [this](QWidget *, const QString &suggested) {
            questions.append(QStringLiteral("save as ") + suggested);
            return savePath;
        };
        dialogs.askAboutUnsavedChanges = [this](QWidget *, const QString &name) {
            questions.append(QStringLiteral("unsaved ") + name);
            return unsavedChoice;
        };
        dialogs.confirmCloseAfterFailedSave = [this](QWidget *, const QString &name, const QString &reason) {
            questions.append(QStringLiteral("failed ") + name + QStringLiteral(": ") + reason);
            return closeAfterFailedSave;
        };
        dialogs.askAboutChangedPackage = [this](QWidget *, const QString &fileName) {
            questions.append(QStringLiteral("changed ") + fileName);
            return changedPackageChoice;
        };
        dialogs.showError = [this](QWidget *, const QString &message, const QString &reason) {
            errors.append(message + QStringLiteral(" / ") + reason);
        };
        return dialogs;
    }
};

// A preferences store of its own, in a throw-away folder.
struct TemporaryPreferences
{
    QTemporaryDir folder;
    std::unique_ptr<Preferences> preferences = std::make_unique<Preferences>(folder.filePath("Preferences.plist"));
};

// A document scene of its own, made on first use, with scripted dialogs,
// its own preferences and a folder for packages; animations off.
class SceneFixture : public ::testing::Test
{
protected:
    void SetUp() override { Animations::setEnabled(false); }

    DocumentScene &scene()
    {
        if (!m_scene)
            m_scene = std::make_unique<DocumentScene>(*store.preferences, script.dialogs());
        return *m_scene;
    }

    QTemporaryDir folder;
    TemporaryPreferences store;
    ScriptedDialogs script;

private:
    std::unique_ptr<DocumentScene> m_scene;
};

} // namespace corvantis::testing
