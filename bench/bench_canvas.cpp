// Building the canvas of maps of 1,000 and 10,000 topics from scratch (every
// topic item laid out, the frames reported, the branches made and the view
// painted), set against one label edit on the same maps (the edited topic
// relaid, the frames reported again and the view repainted).

#include "canvas/state/Canvas.h"
#include "canvas/view/CanvasView.h"
#include "document/DocumentModel.h"
#include "document/PackageFolder.h"
#include "document/ResourceManager.h"
#include "canvas/state/WindowContext.h"

#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

using namespace corvantis;

namespace {

constexpr int kChildrenPerTopic = 6;

QString identifierAt(int index) { return QStringLiteral("B0000000-0000-4000-8000-%1").arg(index, 12, 10, QLatin1Char('0')); }

// One root; topics filled in level by level, each with up to six children
// fanned out to its right, each styled and labelled as a real map is.
Document mapOf(int count)
{
    QList<Topic> nodes;
    QList<int> parentOf;
    nodes.reserve(count);
    for (int index = 0; index < count; ++index) {
        const int parent = index == 0 ? -1 : (index - 1) / kChildrenPerTopic;
        Topic topic(identifierAt(index));
        topic.label = QStringLiteral("Topic number %1").arg(index);
        TopicStyle style;
        style.fontSize = index == 0 ? 24 : 16;
        style.textColor = QColor(30, 30, 30);
        style.backgroundColor = QColor::fromHsv((index * 37) % 360, 60, 250);
        style.borderColor = QColor::fromHsv((index * 37) % 360, 200, 180);
        style.borderWidth = 2;
        style.shapeType = index % 3 == 0 ? TopicShapeType::rounded : TopicShapeType::rectangle;
        topic.style = style;
        if (parent >= 0) {
            topic.parentIdentifier = nodes.at(parent).identifier;
            topic.position = Point{260, (index % kChildrenPerTopic - 2.5) * 70};
            Branch branch;
            BranchStyle branchStyle;
            branchStyle.lineColor = QColor(80, 80, 80);
            branchStyle.lineWidth = 2;
            branchStyle.type = BranchType(index % 4);
            branch.style = branchStyle;
            topic.branch = branch;
        }
        nodes.append(topic);
        parentOf.append(parent);
    }
    for (int index = count - 1; index > 0; --index)
        (*nodes[parentOf.at(index)].children).prepend(nodes.at(index));

    Document document;
    document.info = Info{5};
    document.viewState = ViewState{1.0, Point{0, 0}};
    document.contents = Contents();
    document.contents->topics = QList<Topic>{nodes.first()};
    document.resourceManager = std::make_shared<ResourceManager>(std::make_shared<PackageFolder>());
    return document;
}

struct Window
{
    explicit Window(const Document &document) : model(document) {}

    void show()
    {
        view = std::make_unique<CanvasView>(&context);
        view->resize(1280, 800);
        view->show();
    }
    // Runs the event loop until the canvas holds `count` items, then once
    // more for the paint that follows.
    void settle(qsizetype count)
    {
        while (canvas.items().size() != count)
            QApplication::processEvents();
        QApplication::processEvents();
    }

    DocumentModel model;
    Canvas canvas;
    WindowContext context{&model, &canvas};
    std::unique_ptr<CanvasView> view;
};

void BM_BuildCanvas(benchmark::State &state)
{
    const int count = int(state.range(0));
    const Document document = mapOf(count);
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<Window>(document);
        state.ResumeTiming();
        window->show();
        window->settle(count);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void BM_EditLabel(benchmark::State &state)
{
    const int count = int(state.range(0));
    Window window(mapOf(count));
    window.show();
    window.settle(count);
    // A topic on the deepest level.
    const qsizetype edited = count - 1;
    int round = 0;
    for (auto _ : state) {
        const TopicBinding binding = window.canvas.items().at(edited).topic;
        Topic topic = *binding.get();
        const QString label = QStringLiteral("Edited label, round %1").arg(++round);
        topic.label = label;
        binding.set(topic);
        while (window.canvas.items().at(edited).proxy->label != label)
            QApplication::processEvents();
        QApplication::processEvents();
    }
}

BENCHMARK(BM_BuildCanvas)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditLabel)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
