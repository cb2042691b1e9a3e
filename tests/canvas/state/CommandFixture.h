#pragma once

#include "canvas/state/CanvasItemBuilders.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemFlattening.h"
#include "document/DocumentModel.h"
#include "document/PackageFolder.h"
#include "document/ResourceManager.h"
#include "themes/ThemeController.h"
#include "canvas/state/WindowContext.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

namespace corvantis::testing {

// Longer than the 300 ms settle interval and the 200 ms label-editing wait.
constexpr int kSettleWaitMs = 350;

inline Topic topicNamed(const QString &identifier, const std::optional<QString> &parent = std::nullopt,
                        QList<Topic> children = {})
{
    Topic topic(identifier);
    topic.parentIdentifier = parent;
    topic.children = std::move(children);
    return topic;
}

// The first topic of the document with the identifier, anywhere in the tree.
inline const Topic *findTopic(const QList<Topic> &topics, const QString &identifier)
{
    for (const Topic &topic : topics) {
        if (topic.identifier == identifier)
            return &topic;
        if (topic.children) {
            if (const Topic *found = findTopic(*topic.children, identifier))
                return found;
        }
    }
    return nullptr;
}

inline QStringList identifiersOf(const QList<Topic> &topics)
{
    QStringList identifiers;
    for (const Topic &topic : topics)
        identifiers << topic.identifier.value_or(QStringLiteral("<none>"));
    return identifiers;
}

inline QStringList sortedTexts(const QSet<QString> &texts)
{
    QStringList list(texts.cbegin(), texts.cend());
    list.sort();
    return list;
}

// A window without its views: a document model, a canvas holding the items
// the views would report, and the context that ties them together.
//
//   R1 (root)                      R2 (root, image "r2")
//     A (image "a")                  D
//       A1 (image "a1")
//       A2
//     B
//     C (folded)
//       C1 (hidden)
//
// A, B and C are drawn right of R1, A above B above C.
class CommandFixture : public ::testing::Test
{
protected:
    CommandFixture()
    {
        Document document = Document::makeNew();
        m_images = document.resourceManager;
        imageA = *m_images->addResource("bytes of a");
        imageA1 = *m_images->addResource("bytes of a1");
        imageR2 = *m_images->addResource("bytes of r2");

        Topic a = topicNamed("A", "R1", {topicNamed("A1", "A"), topicNamed("A2", "A")});
        a.imageName = imageA;
        (*a.children)[0].imageName = imageA1;
        Topic c = topicNamed("C", "R1", {topicNamed("C1", "C")});
        c.fold = true;
        Topic r1 = topicNamed("R1", std::nullopt, {a, topicNamed("B", "R1"), c});
        r1.position = Point{0, 0};
        Topic r2 = topicNamed("R2", std::nullopt, {topicNamed("D", "R2")});
        r2.imageName = imageR2;
        r2.position = Point{0, 300};
        document.contents->topics = QList<Topic>{r1, r2};

        model = std::make_unique<DocumentModel>(document);
        canvas = std::make_unique<Canvas>();
        context = std::make_unique<WindowContext>(model.get(), canvas.get());
        m_frames = {{"R1", frame(0, 0, 100, 40)},     {"A", frame(200, -100, 80, 30)},
                    {"A1", frame(350, -120, 60, 20)}, {"A2", frame(350, -80, 60, 20)},
                    {"B", frame(200, 0, 80, 30)},     {"C", frame(200, 100, 80, 30)},
                    {"R2", frame(0, 300, 100, 40)},   {"D", frame(200, 300, 80, 30)}};
        reportItems();
    }

    // What the views report after the document changed.
    void reportItems() { canvas->setItems(flattenCanvasItems(*model, m_frames)); }

    void select(const QSet<QString> &identifiers) { canvas->setSelection(identifiers); }

    const Document &document() const { return model->document(); }
    const QList<Topic> &roots() const { return *document().contents->topics; }
    const Topic *topic(const QString &identifier) const { return findTopic(roots(), identifier); }
    QStringList childrenOf(const QString &identifier) const
    {
        const Topic *found = topic(identifier);
        return found && found->children ? testing::identifiersOf(*found->children) : QStringList{"<missing>"};
    }
    bool hasImageFile(const QString &name) const { return m_images->resourceData(name).has_value(); }
    QUndoStack &undoStack() { return *model->undoStack(); }

    // Undoing the one step a command recorded gives back the document as it
    // was before, image files included.
    void expectOneUndoStepRestoring(const Document &before, int stepsBefore)
    {
        ASSERT_EQ(undoStack().count(), stepsBefore + 1);
        const QStringList files = {imageA, imageA1, imageR2};
        undoStack().undo();
        EXPECT_TRUE(document() == before);
        for (const QString &file : files)
            EXPECT_TRUE(hasImageFile(file)) << file.toStdString();
    }

    QString imageA, imageA1, imageR2;
    std::unique_ptr<DocumentModel> model;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<WindowContext> context;
    // Colours for new topics, apart from the program's shared store.
    ThemeController colors;

private:
    std::shared_ptr<ResourceManager> m_images;
    QHash<QString, Rect> m_frames;
};

} // namespace corvantis::testing
