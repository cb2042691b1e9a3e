// The topic commands of the clipboard and alignment as the selection or the
// copied subtree grows: copying and pasting a subtree, aligning the selected
// topics, pasting a style onto the selected topics. Each command is undone,
// untimed, before the next runs, so every run meets the same map.

#include "actions/TopicAlignment.h"
#include "actions/TopicClipboardCommands.h"
#include "actions/TopicStyleCommands.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemFlattening.h"
#include "canvas/state/WindowContext.h"
#include "document/DocumentModel.h"
#include "themes/ThemeController.h"

#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHash>
#include <QUndoStack>

#include <memory>

using namespace corvantis;

namespace {

constexpr int kChildrenPerTopic = 8;

// `count` topics under one topic named `prefix`0, filled level by level.
Topic tree(const QString &prefix, int count, const std::optional<QString> &parent)
{
    QList<Topic> nodes;
    nodes.reserve(count);
    QList<int> parentOf;
    for (int index = 0; index < count; ++index) {
        Topic topic(prefix + QString::number(index));
        const int parentIndex = index == 0 ? -1 : (index - 1) / kChildrenPerTopic;
        topic.parentIdentifier = parentIndex < 0 ? parent : nodes.at(parentIndex).identifier;
        topic.position = Point{150, double(index % kChildrenPerTopic) * 40};
        topic.label = QStringLiteral("Topic %1").arg(index);
        topic.style->backgroundColor = QColor(Qt::yellow);
        nodes.append(topic);
        parentOf.append(parentIndex);
    }
    for (int index = count - 1; index > 0; --index)
        (*nodes[parentOf.at(index)].children).prepend(nodes.at(index));
    return nodes.first();
}

// A window without views over the given root topics; every topic has a frame.
struct Window
{
    explicit Window(const QList<Topic> &roots)
    {
        Document document = Document::makeNew();
        document.contents->topics = roots;
        model = std::make_unique<DocumentModel>(document);
        canvas = std::make_unique<Canvas>();
        QHash<QString, Rect> frames;
        int row = 0;
        const std::function<void(const QList<Topic> &)> frame = [&](const QList<Topic> &topics) {
            for (const Topic &topic : topics) {
                frames.insert(*topic.identifier, Rect{{row * 10.0, row * 30.0}, {100, 30}});
                ++row;
                frame(*topic.children);
            }
        };
        frame(roots);
        canvas->setItems(flattenCanvasItems(*model, frames));
        context = std::make_unique<WindowContext>(model.get(), canvas.get());
    }

    std::unique_ptr<DocumentModel> model;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<WindowContext> context;
    ThemeController colors;
};

// A subtree of range(0) topics copied and pasted into another topic of a
// map of range(1) topics.
void BM_CopyAndPasteSubtree(benchmark::State &state)
{
    const int subtree = int(state.range(0));
    const int map = int(state.range(1));
    Topic root(QStringLiteral("R"));
    root.children = QList<Topic>{tree(QStringLiteral("S"), subtree, QStringLiteral("R")),
                                 tree(QStringLiteral("F"), map - subtree - 1, QStringLiteral("R"))};
    Window window({root});
    for (auto _ : state) {
        window.canvas->setSelection({QStringLiteral("S0")});
        copyTopic(*window.context);
        window.canvas->setSelection({QStringLiteral("F1")});
        pasteTopic(*window.context, window.colors);
        state.PauseTiming();
        window.model->undoStack()->undo();
        state.ResumeTiming();
    }
    if (window.model->undoStack()->count() != 1)
        state.SkipWithError("the paste recorded no single undo step");
}

// range(0) root topics, all selected, lined up on their left edge.
void BM_AlignSelectedTopics(benchmark::State &state)
{
    const int count = int(state.range(0));
    QList<Topic> roots;
    QSet<QString> selection;
    for (int index = 0; index < count; ++index) {
        Topic topic(QStringLiteral("T%1").arg(index));
        topic.position = Point{index * 7.0, index * 50.0};
        roots.append(topic);
        selection.insert(*topic.identifier);
    }
    Window window(roots);
    window.canvas->setSelection(selection);
    for (auto _ : state) {
        alignSelectedTopics(*window.context, AlignmentEdge::left, QStringLiteral("Left"));
        state.PauseTiming();
        window.model->undoStack()->undo();
        state.ResumeTiming();
    }
}

// A copied style pasted onto range(0) selected child topics of one root, so
// that only the number of targets grows, not the depth of the tree.
void BM_PasteStyle(benchmark::State &state)
{
    const int count = int(state.range(0));
    Topic root(QStringLiteral("T0"));
    for (int index = 1; index <= count; ++index) {
        Topic child(QStringLiteral("T%1").arg(index));
        child.parentIdentifier = root.identifier;
        child.style->backgroundColor = QColor(Qt::yellow);
        root.children->append(child);
    }
    Window window({root});
    window.canvas->setSelection({QStringLiteral("T1")});
    copyTopicStyle(*window.context);
    QSet<QString> selection;
    for (int index = 1; index <= count; ++index)
        selection.insert(QStringLiteral("T%1").arg(index));
    window.canvas->setSelection(selection);
    for (auto _ : state) {
        pasteTopicStyle(*window.context);
        state.PauseTiming();
        window.model->undoStack()->undo();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_CopyAndPasteSubtree)->Args({100, 1000})->Args({1000, 10000})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlignSelectedTopics)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PasteStyle)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The clipboard needs a windowing platform; none is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
