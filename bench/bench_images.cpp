// Many topics showing one large image file of a saved package: each topic
// looks its image up as the canvas does when a map opens, with the window's
// one cache.

#include "canvas/view/TopicImage.h"
#include "document/PackageFolder.h"
#include "document/ResourceManager.h"

#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace corvantis;

namespace {

// A noisy picture, so that its file stays large: about 12 MB.
QByteArray largePng()
{
    QImage image(2000, 2000, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random.generate();
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 0);
    return bytes;
}

void BM_TopicsShareOneLargeImage(benchmark::State &state)
{
    QTemporaryDir package;
    QFile file(package.filePath("picture"));
    file.open(QIODevice::WriteOnly);
    file.write(largePng());
    file.close();
    const ResourceManager resources(std::make_shared<PackageFolder>(*PackageFolder::read(package.path())));
    Topic topic(QStringLiteral("T"));
    topic.imageName = QStringLiteral("picture");
    for (auto _ : state) {
        TopicImageCache cache;
        for (int index = 0; index < state.range(0); ++index)
            benchmark::DoNotOptimize(TopicImage::of(topic, &resources, cache));
    }
}

} // namespace

BENCHMARK(BM_TopicsShareOneLargeImage)->Arg(300)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
