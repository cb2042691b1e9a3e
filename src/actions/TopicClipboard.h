#pragma once

#include "model/Topic.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

#include <optional>

namespace corvantis {

class ResourceManager;

// The system clipboard as the topic commands use it. Only the program's own
// formats are read back; text another program put there is never taken for
// topics.
namespace TopicClipboard {

struct CopiedTopics
{
    Topic topic;
    // The bytes of image files named in the subtree, by the names the topics
    // carry; only names that were files of the copied document.
    QMap<QString, QByteArray> images;
};

// Replaces the clipboard with the topic and its subtree, the image files it
// names that `resources` holds (as many as fit the size limit, the others
// left out) and its labels as plain text, all in one set of data. False,
// with the clipboard untouched, when the topic is too large to copy.
bool writeTopics(const Topic &topic, const ResourceManager *resources);
std::optional<CopiedTopics> readTopics();

// Replaces the clipboard with the topic whose style is copied. False, with
// the clipboard untouched, when the topic is too large to copy.
bool writeTopicStyle(const Topic &topic);
std::optional<Topic> readTopicStyle();

} // namespace TopicClipboard

// Whether the clipboard holds copied topics or text, cached and brought up
// to date whenever the clipboard changes: asking a clipboard that another
// program owns can take long, so it is asked once per change.
class ClipboardContents : public QObject
{
    Q_OBJECT
public:
    static ClipboardContents &shared();

    bool holdsTopicsOrText() const { return m_holdsTopicsOrText; }

signals:
    void holdsTopicsOrTextChanged(bool holds);

private:
    ClipboardContents();
    void update();

    bool m_holdsTopicsOrText = false;
};

} // namespace corvantis
