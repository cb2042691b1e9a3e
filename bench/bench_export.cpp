// Writing maps of 10,000 and 100,000 topics as a plain-text and an OPML
// outline, set against encoding the same body as an XML property list; and
// drawing a map of 10,000 topics for print (its scene built, then painted
// as vectors into a PDF), set against building the scene alone.

#include "document/DocumentModel.h"
#include "exchange/MapPicture.h"
#include "exchange/OutlineOPML.h"
#include "exchange/OutlineText.h"
#include "platform/plist/Plist.h"

#include "BenchMaps.h"
#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <map>

using namespace corvantis;
using corvantis::bench::mapOf;

namespace {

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

BENCHMARK(BM_ExportText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportOPML)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeContents)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildPrintScene)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderForPrint)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
