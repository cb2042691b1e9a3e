// Applying a theme to maps of 1,000 and 10,000 topics (one new document with
// every topic restyled); drawing the twenty built-in previews cold at 260 by
// 200 points and pixel ratio 2; and one preview set against drawing its
// sample map alone (topics and branches into a picture of the same size).

#include "document/Document.h"
#include "themes/ThemeController.h"
#include "themes/ThemeFiles.h"
#include "themes/picker/ChosenTheme.h"
#include "themes/picker/ThemePreviewScene.h"
#include "themes/picker/ThemePreviewView.h"

#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>

using namespace corvantis;

namespace {

constexpr int kChildrenPerTopic = 6;
const QSize kPreviewSize(260, 200);
constexpr qreal kPixelRatio = 2;

QString identifierAt(int index) { return QStringLiteral("B0000000-0000-4000-8000-%1").arg(index, 12, 10, QLatin1Char('0')); }

// One root with every topic's children filled in level by level.
Document mapOf(int count)
{
    QList<Topic> nodes;
    nodes.reserve(count);
    for (int index = 0; index < count; ++index) {
        Topic topic(identifierAt(index));
        topic.label = QStringLiteral("Topic %1").arg(index);
        if (index > 0) {
            topic.parentIdentifier = identifierAt((index - 1) / kChildrenPerTopic);
            topic.branch = Branch{};
        }
        nodes.append(topic);
    }
    // Children before parents, so each subtree is complete when attached.
    for (int index = count - 1; index > 0; --index)
        nodes[(index - 1) / kChildrenPerTopic].children->prepend(nodes.at(index));
    Document document = Document::makeNew();
    document.contents->topics->append(nodes.first());
    return document;
}

const Theme &rainbow()
{
    static const Theme theme = *ThemeController::loadTheme(rawValue(ApplicationTheme::rainbow));
    return theme;
}

void BM_ApplyTheme(benchmark::State &state)
{
    const Document document = mapOf(int(state.range(0)));
    ThemeController store;
    for (auto _ : state) {
        Document applied = documentWithTheme(document, rainbow(), [&] { return store.nextColor(rainbow()); });
        benchmark::DoNotOptimize(applied);
    }
}

void BM_TwentyPreviewsCold(benchmark::State &state)
{
    const QList<Theme> themes = ThemeController::loadThemes(ThemeOwnership::application);
    for (auto _ : state) {
        // Nothing kept from the previous round, stored backgrounds included.
        advanceThemeStoreGeneration();
        for (const Theme &theme : themes)
            benchmark::DoNotOptimize(ThemePreviewView::render(theme, kPreviewSize, kPixelRatio));
    }
}

void BM_OnePreview(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ThemePreviewView::render(rainbow(), kPreviewSize, kPixelRatio));
}

void BM_SampleMapAlone(benchmark::State &state)
{
    ThemePreviewScene scene = themePreviewScene(rainbow(), kPreviewSize, QFontMetricsF(previewCaptionFont()), std::nullopt);
    for (auto _ : state) {
        QImage image(kPreviewSize * kPixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(kPixelRatio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintThemePreview(painter, scene, QRectF(QPointF(0, 0), kPreviewSize));
        painter.end();
        benchmark::DoNotOptimize(image);
    }
}

BENCHMARK(BM_ApplyTheme)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwentyPreviewsCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnePreview)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SampleMapAlone)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
