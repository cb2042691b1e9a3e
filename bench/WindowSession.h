#pragma once

// The real document window the open, frame and selection benchmarks drive:
// a themed sample map written as a package by a child process, a session
// that opens it in a full window and runs until a frame with every topic
// has been painted, and the selection commands run until settled.

#include "canvas/interaction/CanvasItemSelection.h"
#include "canvas/state/Canvas.h"
#include "canvas/state/WindowActions.h"
#include "canvas/view/CanvasView.h"
#include "document/Document.h"
#include "document/DocumentModel.h"
#include "document/PackageFolder.h"
#include "platform/Preferences.h"
#include "window/DocumentScene.h"
#include "window/DocumentSession.h"
#include "window/DocumentWindow.h"

#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QUndoStack>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <limits>
#include <memory>

namespace corvantis::bench {

inline constexpr int kMainTopics = 10;
inline constexpr int kThemedChildrenPerTopic = 5;
inline constexpr double kLevelDistance = 280;
inline constexpr double kRowHeight = 64;

inline QColor hue(int degrees) { return QColor(QColor::fromHsv(degrees % 360, 170, 215).rgb()); }

// A central topic with ten main topics, five on each side, and five children
// under every topic, filled in level by level until `count` topics exist.
// Every subtree gets rows of its own, so no two topics overlap. Styled as a
// theme styles a map; every eleventh topic carries a note.
inline Document themedMapOf(int count)
{
    QList<int> parentOf{-1};
    QList<QList<int>> childrenOf{{}};
    for (int index = 1; index < count; ++index) {
        const int parent = index <= kMainTopics ? 0 : (index - kMainTopics - 1) / kThemedChildrenPerTopic + 1;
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

inline bool writeMap(const Document &document, const QString &path)
{
    std::optional<PackageFolder> package = document.write();
    return package && package->write(path);
}

// The maps every benchmark opens, written once: in a temporary folder, or
// kept in the folder that BENCH_OPEN_MAPS names (written there when missing).
struct Packages
{
    QTemporaryDir temporary{QStringLiteral("/tmp/corvantis-bench-open-XXXXXX")};
    QString folder = qEnvironmentVariable("BENCH_OPEN_MAPS", temporary.path());

    QString path(int count, const QString &name = QStringLiteral("Map")) const
    {
        return folder + QStringLiteral("/%1 %2.corvantis").arg(name).arg(count);
    }
    QString emptyPath() const { return path(1); }

    // In a child process: its memory never joins this one's. The maps are
    // made by `make` and named `name`.
    void write(QList<int> counts, Document (*make)(int) = themedMapOf, const QString &name = QStringLiteral("Map")) const
    {
        QDir().mkpath(folder);
        counts.prepend(1);
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            bool written = true;
            for (int count : counts)
                written = written && (QFileInfo::exists(path(count, name)) || writeMap(make(count), path(count, name)));
            _exit(written ? 0 : 1);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            qFatal("could not write the sample packages");
    }
};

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

    // Nothing saves on its own while a benchmark runs: only the measured
    // save writes, and no map changes under the benchmarks that follow.
    Session() { scene.setAutosaveDelay(std::numeric_limits<int>::max()); }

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

    // Closes the window as the Close command does and runs until it is gone.
    // The benchmarks' edits are dropped, not saved: every map stays as it
    // was written.
    void close(Open &open)
    {
        QPointer<DocumentWindow> window(open.window);
        window->session()->model()->undoStack()->setClean();
        if (!window->close())
            qFatal("the window did not close");
        runUntil([&] {
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return window.isNull();
        });
        open = Open();
    }
};

// Runs the event loop, sleeping while nothing is due, until the canvas holds
// a new item list and a frame was painted after it.
template <typename Change>
void untilShown(Session::Open &open, Change change)
{
    bool reported = false;
    const QMetaObject::Connection connection =
        QObject::connect(open.window->canvas(), &Canvas::itemsChanged, [&reported] { reported = true; });
    const int paints = open.counter->paints;
    change();
    runUntil([&] { return reported && open.counter->paints > paints; });
    QObject::disconnect(connection);
}

// Makes the change and runs until the topics show a selection of `selected`
// topics, a frame has been painted and the settled selection went out.
template <typename Change>
void untilSelectionShown(Session::Open &open, qsizetype selected, Change change)
{
    const auto *selection = open.view->findChild<CanvasItemSelection *>();
    Canvas *canvas = open.window->canvas();
    bool settled = false;
    const QMetaObject::Connection connection =
        QObject::connect(canvas, &Canvas::debouncedSelectedItemsChanged, [&](const QList<CanvasItem> &items) {
            settled = canvas->debouncedSelection().size() == selected && items.size() == selected;
        });
    const int paints = open.counter->paints;
    change();
    runUntil([&] { return selection->shownSelection().size() == selected && open.counter->paints > paints && settled; });
    QObject::disconnect(connection);
    // The commands judge their enabled state from the settled selection on the next turn.
    QApplication::processEvents();
}

// Triggers the window's command and runs until its selection is shown.
inline void selectionChange(Session::Open &open, const QString &command, qsizetype selected)
{
    QAction *action = open.window->actions().action(command);
    if (!action->isEnabled())
        qFatal("%s is disabled", qPrintable(command));
    untilSelectionShown(open, selected, [action] { action->trigger(); });
}

// Opens the themed map of `state.range(0)` topics to its first frame, once
// per iteration; the close is not measured.
inline void measureOpen(benchmark::State &state, Session &session, const Packages &packages)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        Session::Open open = session.open(packages.path(count), count);
        state.PauseTiming();
        session.close(open);
        state.ResumeTiming();
    }
}

// Runs the registered benchmarks on the offscreen platform with the packages
// written (by a child process, before the application starts its threads)
// and one session of windows, handed to the benchmarks through `packages`
// and `session`.
inline int runWindowBenchmarks(int argc, char **argv, Packages &written, Packages *&packages, Session *&session)
{
    packages = &written;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Session opened;
    session = &opened;
    return runBenchmarks(argc, argv);
}

} // namespace corvantis::bench
