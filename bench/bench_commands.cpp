// One topic command on maps of 1,000 and 10,000 topics: adding a child to a
// topic and deleting a topic with a subtree and an image. Each command is
// undone, untimed, before the next runs, so every run meets the same map.

#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemFlattening.h"
#include "canvas/state/TopicAdding.h"
#include "canvas/state/TopicDeletion.h"
#include "document/DocumentModel.h"
#include "document/ResourceManager.h"
#include "themes/ThemeController.h"
#include "canvas/state/WindowContext.h"

#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHash>
#include <QUndoStack>

#include <memory>

using namespace corvantis;

namespace {

constexpr int kChildrenPerTopic = 8;

// A map of `count` topics under one root, filled level by level, every topic
// getting kChildrenPerTopic children in turn; each topic's frame sits one
// row below the previous one so that placement has real geometry to read.
struct Map
{
    explicit Map(int count)
    {
        Document document = Document::makeNew();
        imageName = *document.resourceManager->addResource("image bytes");

        QList<Topic> nodes;
        nodes.reserve(count);
        nodes.append(Topic(QStringLiteral("T0")));
        QList<int> parentOf = {-1};
        for (int index = 1; index < count; ++index) {
            const int parent = (index - 1) / kChildrenPerTopic;
            Topic topic(QStringLiteral("T%1").arg(index));
            topic.parentIdentifier = nodes.at(parent).identifier;
            topic.position = Point{150, double(index % kChildrenPerTopic) * 40};
            nodes.append(topic);
            parentOf.append(parent);
        }
        // The topic that the delete benchmark removes: a child of the root
        // with a subtree, showing an image.
        deleted = QStringLiteral("T1");
        nodes[1].imageName = imageName;
        // Children are joined to their parents from the last topic up.
        for (int index = count - 1; index > 0; --index)
            (*nodes[parentOf.at(index)].children).prepend(nodes.at(index));
        document.contents->topics = QList<Topic>{nodes.first()};

        QHash<QString, Rect> frames;
        for (int index = 0; index < count; ++index)
            frames.insert(QStringLiteral("T%1").arg(index), Rect{{index * 10.0, index * 30.0}, {100, 30}});

        model = std::make_unique<DocumentModel>(document);
        canvas = std::make_unique<Canvas>();
        canvas->setItems(flattenCanvasItems(*model, frames));
        context = std::make_unique<WindowContext>(model.get(), canvas.get());
        // A topic of the middle level with a full set of children.
        parent = QStringLiteral("T%1").arg(count / (kChildrenPerTopic * kChildrenPerTopic));
    }

    // Drops the label-editing waits that pile up while no event loop runs.
    void renewContext() { context = std::make_unique<WindowContext>(model.get(), canvas.get()); }

    QString imageName;
    QString deleted;
    QString parent;
    std::unique_ptr<DocumentModel> model;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<WindowContext> context;
    ThemeController colors;
};

void BM_AddChildTopic(benchmark::State &state)
{
    Map map(int(state.range(0)));
    int runs = 0;
    for (auto _ : state) {
        map.canvas->setSelection({map.parent});
        addChildTopic(*map.context, map.colors);
        state.PauseTiming();
        map.model->undoStack()->undo();
        if (++runs % 256 == 0)
            map.renewContext();
        state.ResumeTiming();
    }
    if (map.model->undoStack()->count() != 1)
        state.SkipWithError("the command recorded no single undo step");
}

void BM_DeleteTopic(benchmark::State &state)
{
    Map map(int(state.range(0)));
    const ResourceManager &images = *map.model->document().resourceManager;
    for (auto _ : state) {
        map.canvas->setSelection({map.deleted});
        deleteSelectedItems(*map.context);
        state.PauseTiming();
        if (images.resourceData(map.imageName))
            state.SkipWithError("the image file was not removed");
        map.model->undoStack()->undo();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AddChildTopic)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteTopic)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The canvas and the commands use timers, which need an application.
    QCoreApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
