#pragma once

#include "canvas/state/Canvas.h"
#include "canvas/view/CanvasView.h"
#include "canvas/view/TopicItem.h"
#include "document/DocumentModel.h"
#include "document/PackageFolder.h"
#include "document/ResourceManager.h"
#include "canvas/state/WindowContext.h"

#include <QCoreApplication>
#include <QHash>

#include <memory>

namespace corvantis::testing {

// A topic with a label, a position and, for a child, its parent's identifier.
inline Topic labelled(const QString &identifier, const QString &label, Point position = {},
                      std::optional<QString> parent = std::nullopt, QList<Topic> children = {})
{
    Topic topic(identifier);
    topic.label = label;
    topic.position = position;
    topic.parentIdentifier = parent;
    for (Topic &child : children)
        child.parentIdentifier = identifier;
    topic.children = children;
    return topic;
}

inline Document documentWith(const QList<Topic> &roots, double zoom = 1)
{
    Document document;
    document.info = Info{5};
    document.viewState = ViewState{zoom, Point{0, 0}};
    document.contents = Contents();
    document.contents->topics = roots;
    document.resourceManager = std::make_shared<ResourceManager>(std::make_shared<PackageFolder>());
    return document;
}

// Runs the posted work of a few turns of the event loop.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// One window's worth of canvas: the document, the canvas state, the context
// and a shown view.
struct CanvasViewHarness
{
    explicit CanvasViewHarness(Document document, QSize size = QSize(1024, 768)) : model(std::move(document))
    {
        view = std::make_unique<CanvasView>(&context);
        view->resize(size);
        view->show();
    }

    // The topics appear one turn after the view is shown.
    CanvasViewHarness &loaded()
    {
        settle();
        return *this;
    }

    TopicItem *item(const QString &identifier) const { return view->topicItem(identifier); }
    TopicBinding binding(const QString &identifier) const { return item(identifier)->binding(); }

    // Replaces the topic through its binding, as a command would.
    void edit(const QString &identifier, const std::function<void(Topic &)> &change)
    {
        Topic topic = *binding(identifier).get();
        change(topic);
        binding(identifier).set(topic);
    }

    QHash<QString, Rect> reportedFrames() const
    {
        QHash<QString, Rect> frames;
        for (const CanvasItem &item : canvas.items())
            frames.insert(item.proxy->identifier().value_or(QString()), item.frame);
        return frames;
    }

    QStringList reportedIdentifiers() const
    {
        QStringList identifiers;
        for (const CanvasItem &item : canvas.items())
            identifiers.append(item.proxy->identifier().value_or(QString()));
        return identifiers;
    }

    void startEditing(const QSet<QString> &selection)
    {
        canvas.setSelection(selection);
        canvas.setEditing(true);
        context.setFlag(WindowContext::Flag::EditTopicLabel, true);
    }

    void stopEditing()
    {
        canvas.setEditing(false);
        context.setFlag(WindowContext::Flag::EditTopicLabel, false);
    }

    DocumentModel model;
    Canvas canvas;
    WindowContext context{&model, &canvas};
    std::unique_ptr<CanvasView> view;
};

} // namespace corvantis::testing
