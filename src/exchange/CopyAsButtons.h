#pragma once

#include "canvas/state/ActionButton.h"

#include <QList>
#include <QSet>

namespace corvantis {

// The "Copy As" entries: the selected topics leave through the clipboard in
// another form than the map's own. Each is enabled while the settled
// selection holds a topic, and acts on the selection of the moment.

// The selected topics that have no selected ancestor, in canvas order, as
// their current values: each is copied once, with its whole subtree.
QList<Topic> topmostSelectedTopics(const QSet<QString> &selection, const QList<CanvasItem> &items);

// "Text": the topics as plain-text outline trees, one per top-most topic.
class CopyTextButton : public ActionButton
{
    Q_OBJECT
public:
    explicit CopyTextButton(WindowContext &context, QObject *parent = nullptr);

protected:
    void perform(WindowContext &context) override;
};

// "Image": a PNG of the area the selected topics' boxes cover on the map
// at zoom 1.
class CopyImageButton : public ActionButton
{
    Q_OBJECT
public:
    explicit CopyImageButton(WindowContext &context, QObject *parent = nullptr);

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
