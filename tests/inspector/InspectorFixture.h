/*
 * Common ground of the inspector tests: builds topic trees, puts a model, a canvas and a window
 * context over them, and reads results back. load() has to come first, since the other helpers
 * work on the model it creates.
 */
#pragma once

#include "canvas/state/Canvas.h"
#include "canvas/state/CommandFixture.h"
#include "canvas/state/CanvasItemFlattening.h"
#include "canvas/state/WindowContext.h"
#include "document/DocumentModel.h"
#include "inspector/FieldInspector.h"
#include "model/Topic.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace corvantis::testing {

// Only direct children get their parent identifier here; deeper levels got theirs when their own
// parent was built.
inline Topic styledTopic(const QString &identifier, QList<Topic> children = {})
{
    Topic topic(identifier);
    topic.children = std::move(children);
    for (Topic &child : *topic.children)
        child.parentIdentifier = identifier;
    return topic;
}

// Relies on a default Branch already having a style. The edit runs before the function returns, so
// it may capture locals by reference.
inline Branch branchWith(std::function<void(BranchStyle &)> edit = {})
{
    Branch branch;
    if (edit)
        edit(*branch.style);
    return branch;
}

// A document of the given roots, with the canvas items the views would
// report, and a window context over both.
class InspectorFixture : public ::testing::Test
{
protected:
    void load(const QList<Topic> &roots)
    {
        Document document = Document::makeNew();
        document.contents->topics = roots;
        model = std::make_unique<DocumentModel>(document);
        canvas = std::make_unique<Canvas>();
        context = std::make_unique<WindowContext>(model.get(), canvas.get());
        // Created last, so building the document is not counted as a change.
        changes = std::make_unique<QSignalSpy>(model.get(), &DocumentModel::documentChanged);
    }

    // The items of the named topics, freshly made from the document, in
    // canvas order.
    QList<CanvasItem> items(const QStringList &identifiers) const
    {
        QList<CanvasItem> selected;
        // The order of the argument does not matter, and an identifier the document lacks is
        // skipped silently, giving a shorter selection.
        for (const CanvasItem &item : flattenCanvasItems(*model)) {
            if (identifiers.contains(item.proxy->identifier().value_or(QString())))
                selected.append(item);
        }
        return selected;
    }

    void show(FieldInspector &row, const QStringList &identifiers) { row.setItems(items(identifiers), true); }

    const Topic *topic(const QString &identifier) const
    {
        return findTopic(*model->document().contents->topics, identifier);
    }
    // The topic must exist and have a style. Copy the result to compare it across a change.
    const TopicStyle &style(const QString &identifier) const { return *topic(identifier)->style; }
    int steps() const { return model->undoStack()->count(); }

    // Members are destroyed in reverse order, so the spy and the context go before the model and
    // canvas they were given.
    std::unique_ptr<DocumentModel> model;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<WindowContext> context;
    std::unique_ptr<QSignalSpy> changes;

};

} // namespace corvantis::testing
