// What a person does after opening a map, in a full document window with
// every layer and listener, each until the window has shown the change, set
// against opening the same map in the same run, both in this process and in
// a new process of the program.
//
// At 1,000, 10,000 and 100,000 topics, at the opened view: one label edit,
// adding a child, selecting one topic, applying a theme, an unchanged
// repaint, closing the window, and saving (with the peak memory it adds,
// against the open's). At 1,000 and 10,000 topics: each of four Zoom Out
// steps from 100 %, and with most of the map in view (those four steps
// taken): Print until the share layer shows, a paste into 1,000 topics,
// undoing a fill of every topic, and closing the window.
//
// Process CPU time: the settled outputs come after waits in which nothing
// runs. Each figure is also given as "x_open", its share of the open in this
// process, "x_process_open", its share of opening the map in a new process of
// the program (its start, the read, the scene and the first frame, until it
// is idle), and "x_tenth", itself over the same step on the map a tenth the
// size. A peak
// is the largest a step added over its runs; memory an earlier step freed
// may be taken again unseen, so it is a lower bound.

#include "actions/TopicClipboard.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/LabelEditing.h"
#include "canvas/state/WindowActions.h"
#include "document/Bindings.h"
#include "document/DocumentModel.h"
#include "exchange/PrintController.h"
#include "exchange/ShareDialog.h"
#include "themes/ApplicationTheme.h"
#include "themes/ThemeController.h"
#include "themes/picker/ChosenTheme.h"

#include "PeakMemory.h"
#include "RunBenchmarks.h"
#include "WindowSession.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <ctime>
#include <optional>

#include <unistd.h>

using namespace corvantis;
using namespace corvantis::bench;

namespace {

constexpr int kZoomOutSteps = 4;
constexpr int kPasteTargets = 1000;
// Longer than the canvas takes to settle its size after a zoom.
constexpr int kZoomSettledMs = 400;
const QString kSavedName = QStringLiteral("Saved");

Packages *packages = nullptr;
Session *session = nullptr;

double processSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

// The CPU seconds of each step measured so far in this run, by step and
// map size.
QHash<QString, double> &figures()
{
    static QHash<QString, double> measured;
    return measured;
}

QString figureKey(const QString &step, int count) { return step + QLatin1Char('/') + QString::number(count); }

// Adds the step's mean CPU time to the counters, as milliseconds, as a share
// of this run's open of the same map, and over the step at a tenth the size.
void report(benchmark::State &state, const QString &step, int count, double seconds)
{
    const double mean = seconds / double(state.iterations());
    figures().insert(figureKey(step, count), mean);
    state.counters[(step + QStringLiteral("_ms")).toStdString()] = mean * 1000;
    if (const double open = figures().value(figureKey(QStringLiteral("open"), count)); open > 0)
        state.counters["x_open"] = mean / open;
    if (const double open = figures().value(figureKey(QStringLiteral("process_open"), count)); open > 0)
        state.counters["x_process_open"] = mean / open;
    if (const double tenth = figures().value(figureKey(step, count / 10)); tenth > 0)
        state.counters["x_tenth"] = mean / tenth;
}

// Runs `step` and adds its CPU seconds to `total`.
template <typename Step>
void timed(double &total, Step step)
{
    const double start = processSeconds();
    step();
    total += processSeconds() - start;
}

QAction *actionOf(Session::Open &open, const QString &name)
{
    QAction *action = open.window->actions().action(name);
    if (!action || !action->isEnabled())
        qFatal("%s is missing or disabled", qPrintable(name));
    return action;
}

DocumentModel &modelOf(Session::Open &open) { return *open.window->context()->documentModel(); }

// Undoes the last step and runs until the canvas holds the map's `count`
// topics again and a frame was painted, whether or not what it changes is
// in view.
void undo(Session::Open &open, int count)
{
    bool reported = false;
    const QMetaObject::Connection connection =
        QObject::connect(open.window->canvas(), &Canvas::itemsChanged, [&reported] { reported = true; });
    actionOf(open, WindowActions::undo)->trigger();
    runUntil([&] { return reported && open.window->canvas()->items().size() == count; });
    QObject::disconnect(connection);
    const int paints = open.counter->paints;
    open.view->viewport()->update();
    runUntil([&] { return open.counter->paints > paints; });
}

void selectOnly(Session::Open &open, const QList<CanvasItem> &items)
{
    QSet<QString> identifiers;
    for (const CanvasItem &item : items)
        identifiers.insert(*item.proxy->identifier());
    if (open.window->canvas()->selection() == identifiers)
        return;
    untilSelectionShown(open, identifiers.size(), [&] { open.window->canvas()->setSelection(identifiers); });
}

// Four Zoom Out steps from actual size: most of a map of 1,000 or 10,000
// topics in view.
void zoomOut(Session::Open &open)
{
    for (int step = 0; step < kZoomOutSteps; ++step)
        untilShown(open, [&] { actionOf(open, QStringLiteral("ZoomOutButton"))->trigger(); });
    // A step shows at the easing's first frame; its last frames, and the
    // canvas size that settles a while after the zoom stops, are no part of
    // what is measured after it.
    const auto *easing = open.view->findChild<QVariantAnimation *>();
    runUntil([&] { return !easing || easing->state() == QAbstractAnimation::Stopped; });
    QTimer wake;
    wake.start(kZoomSettledMs / 10);
    QElapsedTimer settling;
    settling.start();
    runUntil([&] { return settling.elapsed() > kZoomSettledMs; });
    const int paints = open.counter->paints;
    open.view->viewport()->update();
    runUntil([&] { return open.counter->paints > paints; });
}

// The map of `count` topics, opened, and zoomed out when `zoomedOut`.
Session::Open opened(int count, bool zoomedOut = false)
{
    Session::Open open = session->open(packages->path(count), count);
    if (zoomedOut)
        zoomOut(open);
    return open;
}

void BM_Open(benchmark::State &state)
{
    const int count = int(state.range(0));
    double seconds = 0;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<PeakMemory> memory(std::in_place);
        state.ResumeTiming();
        Session::Open open;
        timed(seconds, [&] { open = session->open(packages->path(count), count); });
        state.PauseTiming();
        peak = std::max(peak, memory->addedMegabytes());
        session->close(open);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
    figures().insert(figureKey(QStringLiteral("open_peak_MB"), count), peak);
    report(state, QStringLiteral("open"), count, seconds);
}

// The CPU seconds the process has used, from its entry in /proc; absent once
// it has gone.
std::optional<double> cpuSecondsOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The name in parentheses may hold spaces: the fields are counted after it.
    const QByteArray stat = file.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // utime and stime, the 14th and 15th fields of the whole line.
    if (fields.size() < 13)
        return std::nullopt;
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / double(::sysconf(_SC_CLK_TCK));
}

// Starts the program on the map in a settings home of its own and returns
// the CPU seconds it uses until it is idle: until its CPU time has not moved
// for half a second.
double openInNewProcess(const QString &path)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProgram(QStringLiteral(CORVANTIS_PROGRAM));
    program.setArguments({path});
    program.start();
    if (!program.waitForStarted())
        qFatal("the program did not start");
    constexpr int pollMs = 50;
    constexpr int stillPolls = 10;
    double used = 0;
    for (int still = 0; still < stillPolls;) {
        QThread::msleep(pollMs);
        const std::optional<double> now = cpuSecondsOf(program.processId());
        if (!now)
            qFatal("the program ended while it opened the map");
        still = *now > used ? 0 : still + 1;
        used = *now;
    }
    program.kill();
    program.waitForFinished();
    return used;
}

// Opening the map in a new process of the program, timed in the program.
void BM_OpenInNewProcess(benchmark::State &state)
{
    const int count = int(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        const double used = openInNewProcess(packages->path(count));
        state.SetIterationTime(used);
        seconds += used;
    }
    report(state, QStringLiteral("process_open"), count, seconds);
}

void BM_LabelEdit(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = opened(count);
    int edits = 0;
    double seconds = 0;
    for (auto _ : state) {
        // The central topic, which the opened window shows.
        const TopicBinding binding = open.window->canvas()->items().first().topic;
        Topic topic = *binding.get();
        topic.label = QStringLiteral("Edited %1").arg(++edits);
        timed(seconds, [&] { untilShown(open, [&] { binding.set(topic); }); });
    }
    report(state, QStringLiteral("label_edit"), count, seconds);
    session->close(open);
}

void BM_AddChild(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = opened(count);
    selectOnly(open, {open.window->canvas()->items().first()});
    double seconds = 0;
    for (auto _ : state) {
        // Until the new topic is shown and its label editor opened.
        timed(seconds, [&] {
            untilShown(open, [&] { actionOf(open, QStringLiteral("AddChildTopicButton"))->trigger(); });
            runUntil([&] { return open.window->context()->flag(WindowContext::Flag::EditTopicLabel); });
        });
        // The children stay: a few topics more change nothing measured.
        state.PauseTiming();
        endLabelEditing(*open.window->context());
        runUntil([&] { return !open.window->context()->flag(WindowContext::Flag::EditTopicLabel); });
        selectOnly(open, {open.window->canvas()->items().first()});
        state.ResumeTiming();
    }
    report(state, QStringLiteral("add_child"), count, seconds);
    session->close(open);
}

// The central topic, which the opened window shows, selected from nothing.
void BM_SelectOne(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = opened(count);
    const CanvasItem central = open.window->canvas()->items().first();
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        selectOnly(open, {});
        state.ResumeTiming();
        timed(seconds, [&] { selectOnly(open, {central}); });
    }
    report(state, QStringLiteral("select_one"), count, seconds);
    session->close(open);
}

void BM_ThemeApply(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = opened(count);
    const Theme theme = *ThemeController::loadTheme(rawValue(ApplicationTheme::sunset));
    double seconds = 0;
    for (auto _ : state) {
        timed(seconds, [&] { untilShown(open, [&] { applyChosenTheme(modelOf(open), theme, ThemeController::shared()); }); });
        state.PauseTiming();
        undo(open, count);
        state.ResumeTiming();
    }
    report(state, QStringLiteral("theme_apply"), count, seconds);
    session->close(open);
}

void BM_UnchangedRepaint(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = opened(count);
    open.view->viewport()->repaint();
    double seconds = 0;
    for (auto _ : state)
        timed(seconds, [&] { open.view->viewport()->repaint(); });
    report(state, QStringLiteral("repaint"), count, seconds);
    session->close(open);
}

void BM_Save(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = session->open(packages->path(count, kSavedName), count);
    int edits = 0;
    double seconds = 0;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const TopicBinding binding = open.window->canvas()->items().first().topic;
        Topic topic = *binding.get();
        topic.label = QStringLiteral("Saved %1").arg(++edits);
        untilShown(open, [&] { binding.set(topic); });
        std::optional<PeakMemory> memory(std::in_place);
        state.ResumeTiming();
        timed(seconds, [&] { actionOf(open, WindowActions::saveDocument)->trigger(); });
        state.PauseTiming();
        peak = std::max(peak, memory->addedMegabytes());
        if (open.window->session()->isModified())
            qFatal("the map was not saved");
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
    if (const double openPeak = figures().value(figureKey(QStringLiteral("open_peak_MB"), count)); openPeak > 0)
        state.counters["peak_x_open"] = peak / openPeak;
    report(state, QStringLiteral("save"), count, seconds);
    session->close(open);
}

void BM_ZoomOutSteps(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = opened(count);
    QList<double> steps(kZoomOutSteps, 0);
    for (auto _ : state) {
        for (double &step : steps)
            timed(step, [&] { untilShown(open, [&] { actionOf(open, QStringLiteral("ZoomOutButton"))->trigger(); }); });
        state.PauseTiming();
        untilShown(open, [&] { actionOf(open, QStringLiteral("ZoomActualSizeButton"))->trigger(); });
        state.ResumeTiming();
    }
    for (int i = 0; i < steps.size(); ++i)
        report(state, QStringLiteral("step%1").arg(i + 1), count, steps.at(i));
    session->close(open);
}

// Counts the paints of the share layer's widgets.
class ShareLayerPaints : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto *widget = qobject_cast<QWidget *>(watched);
            paints += widget && qobject_cast<ShareDialog *>(widget->window());
        }
        return false;
    }
};

void BM_PrintZoomedOut(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = opened(count, true);
    auto *controller = open.window->findChild<PrintController *>();
    ShareLayerPaints shareLayer;
    qApp->installEventFilter(&shareLayer);
    double seconds = 0;
    for (auto _ : state) {
        const int paints = shareLayer.paints;
        timed(seconds, [&] {
            actionOf(open, QStringLiteral("PrintButton"))->trigger();
            runUntil([&] { return controller->dialog() && shareLayer.paints > paints; });
        });
        state.PauseTiming();
        // The layer is deleted later: its closing is not part of the next showing.
        const QPointer<ShareDialog> dialog = controller->dialog();
        dialog->reject();
        runUntil([&] { return !dialog && !open.window->context()->flag(WindowContext::Flag::IsActivityPresented); });
        state.ResumeTiming();
    }
    qApp->removeEventFilter(&shareLayer);
    report(state, QStringLiteral("print"), count, seconds);
    session->close(open);
}

void BM_PasteZoomedOut(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = opened(count, true);
    // The last topics: the leaves of the map, most of them in view.
    const QList<CanvasItem> targets = open.window->canvas()->items().mid(count - kPasteTargets);
    if (!TopicClipboard::writeTopics(*targets.last().topic.get(), nullptr))
        qFatal("could not copy the topic");
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        selectOnly(open, targets);
        state.ResumeTiming();
        timed(seconds, [&] { untilShown(open, [&] { actionOf(open, QStringLiteral("PasteButton"))->trigger(); }); });
        state.PauseTiming();
        undo(open, count);
        state.ResumeTiming();
    }
    report(state, QStringLiteral("paste"), count, seconds);
    session->close(open);
}

void fill(QList<Topic> &topics, const QColor &color)
{
    for (Topic &topic : topics) {
        topic.style->backgroundColor = color;
        if (topic.children)
            fill(*topic.children, color);
    }
}

void BM_UndoFillZoomedOut(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = opened(count, true);
    Document filled = modelOf(open).document();
    fill(*filled.contents->topics, QColor(250, 220, 120));
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        untilShown(open, [&] { modelOf(open).setDocument(filled, QStringLiteral("Fill")); });
        state.ResumeTiming();
        timed(seconds, [&] { untilShown(open, [&] { actionOf(open, WindowActions::undo)->trigger(); }); });
    }
    report(state, QStringLiteral("undo_fill"), count, seconds);
    session->close(open);
}

// Closing the window of an unchanged map, at the opened view or zoomed out.
void BM_Close(benchmark::State &state)
{
    const int count = int(state.range(0));
    const bool zoomedOut = state.range(1) != 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Session::Open open = opened(count, zoomedOut);
        state.ResumeTiming();
        timed(seconds, [&] { session->close(open); });
    }
    report(state, zoomedOut ? QStringLiteral("close_zoomed_out") : QStringLiteral("close"), count, seconds);
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}

void zoomedOutSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}

// The open first: the others are read against it.
BENCHMARK(BM_Open)->Apply(sizes)->Iterations(3);
BENCHMARK(BM_OpenInNewProcess)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelEdit)->Apply(sizes)->Iterations(5);
BENCHMARK(BM_AddChild)->Apply(sizes)->Iterations(3);
BENCHMARK(BM_SelectOne)->Apply(sizes)->Iterations(5);
BENCHMARK(BM_ThemeApply)->Apply(sizes)->Iterations(3);
BENCHMARK(BM_UnchangedRepaint)->Apply(sizes)->Iterations(10);
BENCHMARK(BM_Save)->Apply(sizes)->Iterations(3);
BENCHMARK(BM_Close)->ArgsProduct({{1000, 10000, 100000}, {0}})->Iterations(3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ZoomOutSteps)->Apply(zoomedOutSizes);
BENCHMARK(BM_PrintZoomedOut)->Apply(zoomedOutSizes);
BENCHMARK(BM_PasteZoomedOut)->Apply(zoomedOutSizes);
BENCHMARK(BM_UndoFillZoomedOut)->Apply(zoomedOutSizes);
BENCHMARK(BM_Close)->ArgsProduct({{1000, 10000}, {1}})->Iterations(3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    Packages written;
    written.write({1000, 10000, 100000});
    written.write({1000, 10000, 100000}, themedMapOf, kSavedName);
    return runWindowBenchmarks(argc, argv, written, packages, session);
}
