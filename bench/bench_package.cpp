// Reading and saving a package of 10,000 topics and 100 images, set against
// the least any save has to do: encoding the four members and copying the
// image files into a fresh folder. Saves are atomic replacements: of a
// document read from disk (its images linked into the new package), and of
// a new document whose images are held in memory, saved over the package or
// as a new one. Times are wall-clock, since a save waits for the disk.

#include "document/Document.h"
#include "document/PackageFolder.h"
#include "document/ResourceManager.h"
#include "platform/plist/Plist.h"

#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

using namespace corvantis;

namespace {

constexpr int kTopicCount = 10000;
constexpr int kImageCount = 100;
constexpr qsizetype kSmallestImage = 50 * 1024;
constexpr qsizetype kLargestImage = 200 * 1024;
// Children per topic by level: a central topic, nine main topics, and
// branches five levels deep, cut off once kTopicCount topics exist.
constexpr int kChildrenAtLevel[] = {9, 6, 6, 5, 5};
constexpr int kLevels = int(std::size(kChildrenAtLevel));

const QString kPackageName = QStringLiteral("Map.corvantis");
const QString kResources = QStringLiteral("Resources");

// A colour of a hue, given in the 8-bit components the stored form keeps.
QColor hue(int degrees)
{
    return QColor(QColor::fromHsv(degrees % 360, 180, 210).rgb());
}

TopicStyle topicStyle(int level)
{
    TopicStyle style;
    style.fontSize = 24.0 - level * 3;
    style.textColor = level == 0 ? QColor(Qt::white) : QColor(34, 34, 34);
    style.shapeType = level < 2 ? TopicShapeType::rounded : TopicShapeType::line;
    style.borderColor = hue(level * 53);
    style.borderWidth = level < 2 ? 2.0 : 1.0;
    style.textAlignment = TopicTextAlignment::center;
    if (level == 0) {
        style.backgroundColor = QColor(52, 101, 164);
        style.maxLayoutWidth = 300.0;
        style.fontName = QStringLiteral("DejaVu Sans");
        style.contentPadding = 12.0;
    }
    return style;
}

Branch branch(int level)
{
    Branch result;
    result.style->lineColor = hue(level * 53);
    result.style->lineWidth = std::max(5.0 - level, 1.0);
    result.style->type = level < 2 ? BranchType::curved : BranchType::rounded;
    result.style->autoLineWidth = true;
    return result;
}

// Builds the topic tree depth first. Every hundredth topic shows one of the
// images; some carry a note, a tag or are folded.
class TreeBuilder
{
public:
    TreeBuilder(const QStringList &imageNames, const QStringList &tagIdentifiers)
        : m_imageNames(imageNames), m_tagIdentifiers(tagIdentifiers)
    {
    }

    Topic topic(int level, int index, const std::optional<QString> &parentIdentifier)
    {
        const int number = m_made++;
        Topic topic(QStringLiteral("6F1C2B3A-0000-4000-8000-%1").arg(number, 12, 10, QLatin1Char('0')));
        topic.parentIdentifier = parentIdentifier;
        topic.label = level == 0 ? QStringLiteral("Quarterly plan")
                                 : QStringLiteral("Idea %1 on level %2").arg(number).arg(level);
        topic.position = level == 0 ? Point{0, 0}
                                    : Point{(index % 2 ? -1.0 : 1.0) * (180.0 - level * 20.0), (index - 2.5) * 48.0};
        topic.style = topicStyle(level);
        if (level > 0)
            topic.branch = branch(level);
        if (number % 100 == 50 && number / 100 < m_imageNames.size()) {
            topic.imageName = m_imageNames.at(number / 100);
            topic.style->imageSize = TopicImageSize::regular;
            topic.style->imagePosition = TopicImagePosition::top;
        }
        if (number % 11 == 0)
            topic.note = QStringLiteral("Follow up with the team and write down what was agreed, with dates.");
        if (number % 37 == 0)
            topic.tags->append(m_tagIdentifiers.at(number % m_tagIdentifiers.size()));
        if (level == kLevels - 1 && number % 23 == 0)
            topic.fold = true;
        if (level < kLevels) {
            for (int child = 0; child < kChildrenAtLevel[level] && m_made < kTopicCount; ++child)
                topic.children->append(this->topic(level + 1, child, topic.identifier));
        }
        return topic;
    }

    int made() const { return m_made; }

private:
    const QStringList &m_imageNames;
    const QStringList &m_tagIdentifiers;
    int m_made = 0;
};

Contents makeContents(const QStringList &imageNames)
{
    Contents contents;
    QStringList tagIdentifiers;
    for (int i = 0; i < 6; ++i) {
        Tag tag(QStringLiteral("7A000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0')));
        tag.style->color = hue(i * 60);
        contents.tags->append(tag);
        tagIdentifiers.append(*tag.identifier());
    }
    for (int i = 0; i < 20; ++i) {
        Relationship relationship(QStringLiteral("7B000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0')));
        relationship.style->lineWidth = 2.0;
        relationship.style->lineColor = QColor(200, 80, 40);
        contents.relationships->append(relationship);
    }
    TreeBuilder builder(imageNames, tagIdentifiers);
    contents.topics->append(builder.topic(0, 0, std::nullopt));
    if (builder.made() != kTopicCount)
        qFatal("the map has %d topics instead of %d", builder.made(), kTopicCount);
    return contents;
}

// Image bytes are never decoded by the package layer: random bytes of
// realistic sizes stand in for photos.
QList<QByteArray> makeImages()
{
    QRandomGenerator random(20240611);
    QList<QByteArray> images;
    for (int i = 0; i < kImageCount; ++i) {
        QByteArray bytes(random.bounded(kSmallestImage, kLargestImage + 1), Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / qsizetype(sizeof(quint32)));
        images.append(bytes);
    }
    return images;
}

void failOn(bool failed, const char *what)
{
    if (failed)
        qFatal("%s", what);
}

std::optional<Document> readPackage(const QString &path)
{
    std::optional<PackageFolder> package = PackageFolder::read(path);
    return package ? Document::read(*package) : std::nullopt;
}

bool save(const Document &document, const QString &path)
{
    std::optional<PackageFolder> package = document.write();
    return package && package->write(path);
}

// The map, its images and the saved package, in a temporary folder that goes
// away when the program ends. Every measurement uses the records as read back
// from the package, as a save after opening would.
struct Sample
{
    QTemporaryDir folder{QStringLiteral("/tmp/corvantis-bench-package-XXXXXX")};
    QList<QByteArray> images = makeImages();
    QStringList imageNames;
    Document read;

    Sample()
    {
        failOn(!folder.isValid(), "could not create a temporary folder");
        Document built = Document::makeNew();
        for (const QByteArray &image : std::as_const(images))
            imageNames.append(*built.resourceManager->addResource(image));
        built.contents = makeContents(imageNames);
        failOn(!save(built, packagePath()), "could not save the sample package");
        std::optional<Document> readBack = readPackage(packagePath());
        failOn(!readBack || readBack->contents != built.contents, "the sample package did not read back");
        read = *readBack;
    }

    QString packagePath() const { return folder.filePath(kPackageName); }

    // The document with its images held in memory, as after adding them to
    // an unsaved document. A save makes the resources refer to the saved
    // files, so every save needs a fresh copy.
    Document withImagesInMemory() const
    {
        Document copy = read;
        copy.resourceManager = std::make_shared<ResourceManager>(std::make_shared<PackageFolder>());
        for (qsizetype i = 0; i < images.size(); ++i)
            copy.resourceManager->restoreResource(imageNames.at(i), images.at(i));
        return copy;
    }
};

Sample &sample()
{
    static Sample instance;
    return instance;
}

bool encodeMembers(const Document &document)
{
    const std::optional<QByteArray> members[] = {
        plist::write(document.info->toPlist(), plist::Format::Xml),
        plist::write(document.viewState->toPlist(), plist::Format::Xml),
        plist::write(document.contents->toPlist(), plist::Format::Xml),
        plist::write(document.theme->toPlist(), plist::Format::Xml),
    };
    return std::all_of(std::begin(members), std::end(members), [](const auto &bytes) { return bytes.has_value(); });
}

// Plain copies of the saved package's images into a new folder.
bool copyImages(const QString &into)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path source = QFile::encodeName(QDir(sample().packagePath()).filePath(kResources)).toStdString();
    const fs::path target = QFile::encodeName(into).toStdString();
    if (!fs::create_directory(target, error))
        return false;
    for (const fs::directory_entry &image : fs::directory_iterator(source, error)) {
        if (!fs::copy_file(image.path(), target / image.path().filename(), error))
            return false;
    }
    return !error;
}

QString copiesPath()
{
    return sample().folder.filePath(QStringLiteral("copies"));
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The baseline once, in seconds; the copies are removed untimed.
std::optional<double> baselineSeconds(const Document &document)
{
    const Clock::time_point start = Clock::now();
    const bool done = encodeMembers(document) && copyImages(copiesPath());
    const double seconds = secondsSince(start);
    QDir(copiesPath()).removeRecursively();
    return done ? std::optional(seconds) : std::nullopt;
}

void BM_ReadPackage(benchmark::State &state)
{
    const QString path = sample().packagePath();
    for (auto _ : state) {
        std::optional<Document> document = readPackage(path);
        if (!document)
            state.SkipWithError("the package did not read");
        benchmark::DoNotOptimize(document);
    }
}

enum class SaveKind {
    // Read from disk: its images are linked into the new package.
    ReadDocument,
    // Images held in memory, saved over the package.
    NewDocumentReplacing,
    // Images held in memory, saved as a new package (removed untimed).
    NewDocumentFirstSave,
};

// Times each save and, in the same iteration, the baseline, alternating
// which goes first: the machine's load then weighs on both alike. The time
// column is the save's; the counters give the baseline and the ratio.
void BM_Save(benchmark::State &state)
{
    const auto kind = SaveKind(state.range(0));
    const QString path = kind == SaveKind::NewDocumentFirstSave
                           ? sample().folder.filePath(QStringLiteral("New.corvantis"))
                           : sample().packagePath();
    const std::optional<Document> read = kind == SaveKind::ReadDocument ? readPackage(path) : std::nullopt;
    double savingTotal = 0;
    double baselineTotal = 0;
    bool baselineFirst = false;
    for (auto _ : state) {
        const Document document = read ? *read : sample().withImagesInMemory();
        std::optional<double> baseline = baselineFirst ? baselineSeconds(document) : std::nullopt;
        const Clock::time_point start = Clock::now();
        const bool saved = save(document, path);
        const double saving = secondsSince(start);
        if (!baselineFirst)
            baseline = baselineSeconds(document);
        if (!saved || !baseline) {
            state.SkipWithError("the save or the baseline failed");
            break;
        }
        if (kind == SaveKind::NewDocumentFirstSave)
            QDir(path).removeRecursively();
        state.SetIterationTime(saving);
        savingTotal += saving;
        baselineTotal += *baseline;
        baselineFirst = !baselineFirst;
    }
    if (baselineTotal > 0) {
        state.counters["baseline_ms"] = benchmark::Counter(baselineTotal * 1000 / double(state.iterations()));
        state.counters["save/baseline"] = benchmark::Counter(savingTotal / baselineTotal);
    }
}

// The package layer's share of a read document's save: the save without
// its encoding, the atomic swap included.
void BM_WriteReadDocumentPackage(benchmark::State &state)
{
    const QString path = sample().packagePath();
    const std::optional<Document> document = readPackage(path);
    if (!document)
        state.SkipWithError("the package did not read");
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<PackageFolder> package = document->write();
        state.ResumeTiming();
        if (!package || !package->write(path))
            state.SkipWithError("the save failed");
    }
}

// The two halves of the baseline.
void BM_EncodeMembers(benchmark::State &state)
{
    for (auto _ : state) {
        if (!encodeMembers(sample().read))
            state.SkipWithError("a member did not encode");
    }
}

void BM_CopyImages(benchmark::State &state)
{
    for (auto _ : state) {
        if (!copyImages(copiesPath()))
            state.SkipWithError("the images were not copied");
        state.PauseTiming();
        QDir(copiesPath()).removeRecursively();
        state.ResumeTiming();
    }
}

// Wall-clock time, since a save waits for the disk. The fastest of five runs
// is reported beside the median: it is the figure least disturbed by other
// work on the machine.
void settings(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(5);
    benchmark->ReportAggregatesOnly(true)->ComputeStatistics("min", [](const std::vector<double> &times) {
        return *std::min_element(times.begin(), times.end());
    });
}

BENCHMARK(BM_ReadPackage)->UseRealTime()->Apply(settings);
BENCHMARK(BM_Save)
    ->ArgName("kind")
    ->Arg(int(SaveKind::ReadDocument))
    ->Arg(int(SaveKind::NewDocumentReplacing))
    ->Arg(int(SaveKind::NewDocumentFirstSave))
    ->UseManualTime()
    ->Apply(settings);
BENCHMARK(BM_WriteReadDocumentPackage)->UseRealTime()->Apply(settings);
BENCHMARK(BM_EncodeMembers)->UseRealTime()->Apply(settings);
BENCHMARK(BM_CopyImages)->UseRealTime()->Apply(settings);

} // namespace

int main(int argc, char **argv)
{
    // A new document reads the default theme from the preferences.
    QCoreApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
