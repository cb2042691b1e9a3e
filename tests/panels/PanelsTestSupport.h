#pragma once

#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemFlattening.h"
#include "canvas/state/WindowContext.h"
#include "document/DocumentModel.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace corvantis::testing {

inline Topic labelled(const QString &identifier, const std::optional<QString> &label, QList<Topic> children = {})
{
    Topic topic(identifier);
    topic.label = label;
    topic.children = std::move(children);
    for (Topic &child : *topic.children)
        child.parentIdentifier = identifier;
    return topic;
}

inline Document documentWith(const QList<Topic> &roots)
{
    Document document = Document::makeNew();
    document.contents->topics = roots;
    return document;
}

// A window without its views: the model, a canvas holding the items the
// views would report, and the context.
struct PanelHarness
{
    explicit PanelHarness(const QList<Topic> &roots)
        : model(documentWith(roots)), canvas(), context(&model, &canvas)
    {
        publishItems();
    }

    // What the window does after the document changed.
    void publishItems() { canvas.setItems(flattenCanvasItems(model)); }

    DocumentModel model;
    Canvas canvas;
    WindowContext context;
};

} // namespace corvantis::testing
