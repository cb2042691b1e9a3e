// The menus of a document window on maps of 1,000 and 10,000 topics:
// zooming to fit the whole map (the command with the canvas redrawing at the
// new zoom, and the fitting alone), refreshing every command's enabled state
// after the selection settles (one topic selected, then all), and opening
// each menu of the menu bar and the toolbar.

#include "actions/ArrangementCommands.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItemFlattening.h"
#include "canvas/state/CanvasItemQueries.h"
#include "canvas/state/WindowActions.h"
#include "canvas/view/CanvasView.h"
#include "commands/DocumentMenus.h"
#include "commands/MenuCommands.h"
#include "commands/ZoomToFit.h"
#include "document/DocumentModel.h"
#include "exchange/ExchangeCommands.h"
#include "platform/Preferences.h"
#include "platform/widgets/Animations.h"
#include "window/DocumentSession.h"
#include "window/DocumentWindow.h"
#include "window/TopicCommands.h"

#include "BenchMaps.h"
#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QUndoStack>

#include <map>
#include <memory>

using namespace corvantis;

namespace {

using bench::identifierAt;
using bench::mapOf;

// One shown window per map size, its topics on the canvas, kept for every
// benchmark of that size.
struct Window
{
    explicit Window(int count)
        : preferences(folder.filePath(QStringLiteral("Preferences.plist"))),
          window(new DocumentSession(mapOf(count), QString()), preferences)
    {
        WindowContext &context = *window.context();
        installMenus(window, window.actions(), context);
        window.resize(1200, 900);
        window.show();
        QElapsedTimer waited;
        waited.start();
        while (window.canvas()->items().size() < count && waited.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    // Selects, and lets the view show the selection.
    void select(const QSet<QString> &selection)
    {
        window.canvas()->setSelection(selection);
        QCoreApplication::processEvents();
    }

    // Delivers the selection as the canvas does once it settles, then lets
    // every command recompute its state.
    void settle()
    {
        Canvas &canvas = *window.canvas();
        emit canvas.debouncedSelectionChanged(canvas.selection());
        emit canvas.debouncedSelectedItemsChanged(selectedItems(canvas.selection(), canvas.items()));
        QCoreApplication::processEvents();
    }

    QTemporaryDir folder;
    Preferences preferences;
    DocumentWindow window;
};

// Closed in main, before the application goes.
std::map<int, std::unique_ptr<Window>> windows;

Window &windowOf(int count)
{
    std::unique_ptr<Window> &window = windows[count];
    if (!window)
        window = std::make_unique<Window>(count);
    return *window;
}

void BM_ZoomToFitContent(benchmark::State &state)
{
    Window &window = windowOf(int(state.range(0)));
    window.select({identifierAt(0)});
    window.settle();
    QAction *fit = window.window.actions().action(QStringLiteral("ZoomToFitContentButton"));
    QUndoStack *stack = window.window.session()->model()->undoStack();
    if (!fit->isEnabled())
        state.SkipWithError("nothing to fit");
    for (auto _ : state) {
        fit->trigger();
        state.PauseTiming();
        if (stack->canUndo())
            stack->undo();
        state.ResumeTiming();
    }
}

// A window's commands without its shown views: the registry the menus read,
// over a canvas holding one item per topic.
struct Commands
{
    explicit Commands(int count) : model(mapOf(count))
    {
        QHash<QString, Rect> frames;
        for (int index = 0; index < count; ++index)
            frames.insert(identifierAt(index), Rect{{index * 10.0, index * 30.0}, {100, 30}});
        addTopicCommands(actions, context);
        addArrangementCommands(actions, context);
        addExchangeCommands(actions, context);
        // Never shown: it draws nothing, the zoom-to-fit commands measure with it.
        addMenuCommands(actions, context, &view);
        // After the view's first (empty) report.
        QCoreApplication::processEvents();
        canvas.setItems(flattenCanvasItems(model, frames));
        QCoreApplication::processEvents();
    }

    // What the canvas sends once the selection settles; the commands
    // recompute their states on the next turn.
    void settle(const QSet<QString> &selection, const QList<CanvasItem> &selected)
    {
        emit canvas.debouncedSelectionChanged(selection);
        emit canvas.debouncedSelectedItemsChanged(selected);
        QCoreApplication::processEvents();
    }

    DocumentModel model;
    Canvas canvas;
    WindowContext context{&model, &canvas};
    CanvasView view{&context};
    WindowActions actions;
};

// The fitting alone, without the canvas drawing the new zoom: the union of
// every frame and the zoom and middle that show it.
void BM_FitComputation(benchmark::State &state)
{
    Commands commands(int(state.range(0)));
    if (commands.canvas.items().size() != state.range(0))
        state.SkipWithError("the canvas lost its items");
    for (auto _ : state) {
        const std::optional<FittedView> fitted =
            fittedView(unionOfFrames(commands.canvas.items()), 1, QPointF(0, 0), QSizeF(1200, 900));
        benchmark::DoNotOptimize(fitted);
    }
}

void BM_RefreshAfterSelection(benchmark::State &state)
{
    Commands commands(int(state.range(0)));
    if (commands.canvas.items().size() != state.range(0))
        state.SkipWithError("the canvas lost its items");
    QSet<QString> all;
    for (const CanvasItem &item : commands.canvas.items())
        all.insert(*item.proxy->identifier());
    const QSet<QString> selection = state.range(1) ? all : QSet<QString>{identifierAt(1)};
    const QList<CanvasItem> selected = selectedItems(selection, commands.canvas.items());
    for (auto _ : state) {
        state.PauseTiming();
        commands.canvas.setSelection(selection);
        state.ResumeTiming();
        commands.settle(selection, selected);
        state.PauseTiming();
        commands.canvas.setSelection({});
        commands.settle({}, {});
        state.ResumeTiming();
    }
    state.counters["commands"] = double(commands.actions.names().size());
}

// Every menu of the menu bar and its sub-menus, and the toolbar's menus.
QList<QMenu *> menusOf(DocumentWindow &window)
{
    QList<QMenu *> menus;
    std::function<void(QMenu *)> add = [&](QMenu *menu) {
        if (menus.contains(menu))
            return;
        menus.append(menu);
        for (QAction *action : menu->actions())
            if (action->menu())
                add(action->menu());
    };
    for (QAction *action : window.menuBar()->actions())
        add(action->menu());
    add(window.actions().menu(QStringLiteral("AddButton")));
    add(window.actions().menu(QStringLiteral("ActionsButton")));
    return menus;
}

void BM_OpenEveryMenu(benchmark::State &state)
{
    Window &window = windowOf(int(state.range(0)));
    window.select({identifierAt(1)});
    window.settle();
    const QList<QMenu *> menus = menusOf(window.window);
    for (auto _ : state) {
        for (QMenu *menu : menus) {
            menu->popup(QPoint(100, 100));
            menu->hide();
        }
    }
    state.counters["menus"] = double(menus.size());
    state.counters["per menu us"] = benchmark::Counter(double(menus.size()),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

BENCHMARK(BM_ZoomToFitContent)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitComputation)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshAfterSelection)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenEveryMenu)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // A window is shown, off any screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Animations::setEnabled(false);
    const int result = runBenchmarks(argc, argv);
    windows.clear();
    return result;
}
