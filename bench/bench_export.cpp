// Writing maps of 10,000 and 100,000 topics as a plain-text and an OPML
// outline, set against encoding the same body as an XML property list;
// drawing a map of 10,000 topics for print (its scene built, then painted
// as vectors into a PDF), set against building the scene alone; and either
// export in the real window at 1,000 topics, from the command through its
// dialog until the file is written, in process CPU time.

#include "document/DocumentModel.h"
#include "exchange/MapPicture.h"
#include "exchange/OutlineOPML.h"
#include "exchange/OutlineText.h"
#include "platform/plist/Plist.h"

#include "BenchMaps.h"
#include "RunBenchmarks.h"
#include "WindowSession.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <map>

using namespace corvantis;
using corvantis::bench::mapOf;

namespace {

bench::Packages *packages = nullptr;
bench::Session *session = nullptr;

const Document &mapFor(int count)
{
    static std::map<int, Document> cache;
    auto found = cache.find(count);
    if (found == cache.end())
        found = cache.emplace(count, mapOf(count)).first;
    return found->second;
}

void BM_ExportText(benchmark::State &state)
{
    const Document &document = mapFor(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(exportContentsAsText(document).toUtf8());
}

void BM_ExportOPML(benchmark::State &state)
{
    const Document &document = mapFor(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(exportContentsAsOPML(document, QString()).toUtf8());
}

void BM_EncodeContents(benchmark::State &state)
{
    const Document &document = mapFor(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(plist::write(document.contents->toPlist(), plist::Format::Xml));
}

void BM_BuildPrintScene(benchmark::State &state)
{
    DocumentModel model(mapFor(int(state.range(0))));
    for (auto _ : state)
        MapPicture picture(&model);
}

void BM_RenderForPrint(benchmark::State &state)
{
    DocumentModel model(mapFor(int(state.range(0))));
    QTemporaryDir folder;
    for (auto _ : state) {
        MapPicture picture(&model);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("Map.pdf")));
        if (!picture.print(printer))
            state.SkipWithError("printing failed");
    }
}

// Triggers the export command, answers its dialog with a file in a fresh
// folder as soon as it shows, and runs until the file is written.
void measureWindowExport(benchmark::State &state, const QString &command, const QString &suffix)
{
    const int count = int(state.range(0));
    bench::Session::Open open = session->open(packages->path(count), count);
    QAction *action = open.window->actions().action(command);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Export"));
        state.ResumeTiming();
        action->trigger();
        QFileDialog *dialog = nullptr;
        bench::runUntil([&] { return (dialog = open.window->findChild<QFileDialog *>()) && dialog->isVisible(); });
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
        bench::runUntil([&] { return QFile::exists(path + QLatin1Char('.') + suffix) && action->isEnabled(); });
        // The closed dialog goes too.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    session->close(open);
}

void BM_WindowExportText(benchmark::State &state)
{
    measureWindowExport(state, QStringLiteral("TextExportButton"), QStringLiteral("tsv"));
}

void BM_WindowExportOPML(benchmark::State &state)
{
    measureWindowExport(state, QStringLiteral("OPMLExportButton"), QStringLiteral("opml"));
}

// Process time: the dialog and the written file come after waits in which nothing runs.
BENCHMARK(BM_WindowExportText)->Arg(1000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_WindowExportOPML)->Arg(1000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ExportText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportOPML)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeContents)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildPrintScene)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderForPrint)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Written by a child process before the application starts its threads.
    bench::Packages maps;
    maps.write({1000});
    return bench::runWindowBenchmarks(argc, argv, maps, packages, session);
}
