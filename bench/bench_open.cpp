// Opening a package as the user does: in a full document window, with every
// layer and listener the window attaches, from reading the package to the
// first frame painted with every topic in it; at 1,000, 10,000 and 100,000
// topics. Then selecting every topic and deselecting them again, on maps of
// 1,000 and 10,000 topics, each until the window has shown the change and
// its settled outputs have gone out. And the memory the open takes: the
// peak above a window with an empty map, per topic, at 100,000 topics.
//
// The packages are written by a child process before the application
// starts, so that none of their making stays in this process's memory.
//
// `bench_open --write-map <count> <path>` only writes such a package (to try
// the program on it).

#include "canvas/interaction/CanvasItemSelection.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/WindowActions.h"
#include "canvas/view/CanvasView.h"
#include "document/Document.h"
#include "document/PackageFolder.h"
#include "platform/Preferences.h"
#include "window/DocumentScene.h"
#include "window/DocumentWindow.h"

#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace corvantis;

namespace {

constexpr int kMainTopics = 10;
constexpr int kChildrenPerTopic = 5;
constexpr double kLevelDistance = 280;
constexpr double kRowHeight = 64;

QColor hue(int degrees) { return QColor(QColor::fromHsv(degrees % 360, 170, 215).rgb()); }

// A central topic with ten main topics, five on each side, and five children
// under every topic, filled in level by level until `count` topics exist.
// Every subtree gets rows of its own, so no two topics overlap. Styled as a
// theme styles a map; every eleventh topic carries a note.
Document mapOf(int count)
{
    QList<int> parentOf{-1};
    QList<QList<int>> childrenOf{{}};
    for (int index = 1; index < count; ++index) {
        const int parent = index <= kMainTopics ? 0 : (index - kMainTopics - 1) / kChildrenPerTopic + 1;
        parentOf.append(parent);
        childrenOf.append(QList<int>());
        childrenOf[parent].append(index);
    }
    // Rows taken by each subtree: one per leaf. Children come after their parent.
    QList<int> rows(count, 0);
    for (int index = count - 1; index >= 0; --index) {
        if (childrenOf.at(index).isEmpty())
            rows[index] = 1;
        if (index > 0)
            rows[parentOf.at(index)] += rows.at(index);
    }
    QList<Topic> nodes(count);
    QList<int> side(count, 1);
    for (int index = 0; index < count; ++index) {
        const int level = index == 0 ? 0 : index <= kMainTopics ? 1 : 2;
        Topic topic(QStringLiteral("C0000000-0000-4000-8000-%1").arg(index, 12, 10, QLatin1Char('0')));
        topic.label = index == 0 ? QStringLiteral("Annual plan") : QStringLiteral("Idea number %1").arg(index);
        TopicStyle style;
        style.fontSize = level == 0 ? 24 : level == 1 ? 18 : 15;
        style.textColor = QColor(34, 34, 34);
        style.backgroundColor = level < 2 ? hue(index * 37) : QColor(Qt::white);
        style.borderColor = hue(index * 37);
        style.borderWidth = level < 2 ? 2 : 1;
        style.shapeType = level < 2 ? TopicShapeType::rounded : TopicShapeType::rectangle;
        topic.style = style;
        if (index % 11 == 5)
            topic.note = QStringLiteral("Ask the team, then write down what was agreed.");
        if (index > 0) {
            topic.parentIdentifier = nodes.at(parentOf.at(index)).identifier;
            Branch branch;
            branch.style->lineColor = hue(index * 37);
            branch.style->lineWidth = level == 1 ? 3 : 1.5;
            branch.style->type = level == 1 ? BranchType::curved : BranchType::rounded;
            topic.branch = branch;
        }
        nodes[index] = topic;
    }
    // Positions: each child centred on its own rows, within its parent's.
    const auto place = [&](int parent, int direction) {
        double top = -rows.at(parent) * kRowHeight / 2;
        for (int child : childrenOf.at(parent)) {
            const double height = rows.at(child) * kRowHeight;
            nodes[child].position = Point{direction * kLevelDistance, top + height / 2};
            top += height;
        }
    };
    // The main topics: half on each side of the central topic.
    QList<int> right, left;
    for (int child : childrenOf.at(0))
        (child % 2 ? right : left).append(child);
    for (const QList<int> &group : {right, left}) {
        int groupRows = 0;
        for (int child : group)
            groupRows += rows.at(child);
        double top = -groupRows * kRowHeight / 2;
        for (int child : group) {
            const double height = rows.at(child) * kRowHeight;
            const int direction = group.constData() == right.constData() ? 1 : -1;
            nodes[child].position = Point{direction * kLevelDistance * 1.5, top + height / 2};
            side[child] = direction;
            top += height;
        }
    }
    for (int index = 1; index < count; ++index) {
        if (index > kMainTopics)
            side[index] = side.at(parentOf.at(index));
        place(index, side.at(index));
    }
    nodes[0].position = Point{0, 0};
    for (int index = count - 1; index > 0; --index)
        (*nodes[parentOf.at(index)].children).prepend(nodes.at(index));

    Document document = Document::makeNew();
    document.contents->topics = QList<Topic>{nodes.first()};
    return document;
}

bool writeMap(int count, const QString &path)
{
    std::optional<PackageFolder> package = mapOf(count).write();
    return package && package->write(path);
}

// The maps every benchmark opens, written once: in a temporary folder, or
// kept in the folder that BENCH_OPEN_MAPS names (written there when missing).
struct Packages
{
    QTemporaryDir temporary{QStringLiteral("/tmp/corvantis-bench-open-XXXXXX")};
    QString folder = qEnvironmentVariable("BENCH_OPEN_MAPS", temporary.path());

    QString path(int count) const { return folder + QStringLiteral("/Map %1.corvantis").arg(count); }
    QString emptyPath() const { return path(1); }

    // In a child process: its memory never joins this one's.
    void write(QList<int> counts) const
    {
        QDir().mkpath(folder);
        counts.prepend(1);
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            bool written = true;
            for (int count : counts)
                written = written && (QFileInfo::exists(path(count)) || writeMap(count, path(count)));
            _exit(written ? 0 : 1);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            qFatal("could not write the sample packages");
    }
};

Packages *packages = nullptr;

// Counts the paints of the canvas.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs the event loop, sleeping while nothing is due, until `done` holds.
template <typename Done>
void runUntil(Done done)
{
    while (!done())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// One document scene with its preferences, opening and closing windows.
struct Session
{
    QTemporaryDir preferencesFolder;
    Preferences preferences{preferencesFolder.filePath(QStringLiteral("Preferences.plist"))};
    DocumentScene scene{preferences, [] {
                            DocumentDialogs dialogs;
                            dialogs.showError = [](QWidget *, const QString &message, const QString &reason) {
                                qFatal("%s %s", qPrintable(message), qPrintable(reason));
                            };
                            return dialogs;
                        }()};

    struct Open
    {
        DocumentWindow *window = nullptr;
        CanvasView *view = nullptr;
        std::unique_ptr<PaintCounter> counter;
    };

    // Opens the package and runs until the canvas holds `count` items and a
    // frame with them has been painted.
    Open open(const QString &path, qsizetype count)
    {
        Open open;
        open.window = scene.openDocument(path);
        open.view = open.window->findChild<CanvasView *>();
        open.counter = std::make_unique<PaintCounter>();
        open.view->viewport()->installEventFilter(open.counter.get());
        runUntil([&] { return open.window->canvas()->items().size() == count; });
        const int paints = open.counter->paints;
        open.view->viewport()->update();
        runUntil([&] { return open.counter->paints > paints; });
        return open;
    }

    void close(Open &open)
    {
        delete open.window;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        open = Open();
    }
};

Session *session = nullptr;

long residentKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        qFatal("cannot reset the peak resident size");
}

void BM_OpenMemory(benchmark::State &state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        Session::Open empty = session->open(packages->emptyPath(), 1);
        malloc_trim(0);
        const long before = residentKilobytes("VmRSS");
        resetPeak();
        Session::Open map = session->open(packages->path(count), count);
        const long peak = residentKilobytes("VmHWM");
        const long after = residentKilobytes("VmRSS");
        state.counters["peak_bytes_per_topic"] = double(peak - before) * 1024 / count;
        state.counters["kept_bytes_per_topic"] = double(after - before) * 1024 / count;
        session->close(map);
        session->close(empty);
    }
}

void BM_OpenToFirstPaint(benchmark::State &state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        Session::Open open = session->open(packages->path(count), count);
        state.PauseTiming();
        session->close(open);
        state.ResumeTiming();
    }
}

// Triggers the window's command and runs until the topics show the new
// selection, a frame has been painted and the settled selection went out.
void selectionChange(Session::Open &open, const QString &command, qsizetype selected)
{
    const auto *selection = open.view->findChild<CanvasItemSelection *>();
    Canvas *canvas = open.window->canvas();
    bool settled = false;
    const QMetaObject::Connection connection =
        QObject::connect(canvas, &Canvas::debouncedSelectedItemsChanged, [&](const QList<CanvasItem> &items) {
            settled = canvas->debouncedSelection().size() == selected && items.size() == selected;
        });
    const int paints = open.counter->paints;
    QAction *action = open.window->actions().action(command);
    if (!action->isEnabled())
        qFatal("%s is disabled", qPrintable(command));
    action->trigger();
    runUntil([&] { return selection->shownSelection().size() == selected && open.counter->paints > paints && settled; });
    QObject::disconnect(connection);
    // The commands judge their enabled state from the settled selection on the next turn.
    QApplication::processEvents();
}

void BM_SelectAll(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = session->open(packages->path(count), count);
    for (auto _ : state) {
        selectionChange(open, QStringLiteral("SelectAllButton"), count);
        state.PauseTiming();
        selectionChange(open, QStringLiteral("DeselectAllButton"), 0);
        state.ResumeTiming();
    }
    session->close(open);
}

void BM_DeselectAll(benchmark::State &state)
{
    const int count = int(state.range(0));
    Session::Open open = session->open(packages->path(count), count);
    for (auto _ : state) {
        state.PauseTiming();
        selectionChange(open, QStringLiteral("SelectAllButton"), count);
        state.ResumeTiming();
        selectionChange(open, QStringLiteral("DeselectAllButton"), 0);
    }
    session->close(open);
}

// First, while the process is fresh.
BENCHMARK(BM_OpenMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenToFirstPaint)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
// Process time: the settled outputs come after a wait in which nothing runs.
BENCHMARK(BM_SelectAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_DeselectAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--write-map")
        return writeMap(std::atoi(argv[2]), QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    Packages written;
    written.write({1000, 10000, 100000});
    packages = &written;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Session opened;
    session = &opened;
    return runBenchmarks(argc, argv);
}
