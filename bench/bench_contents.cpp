// Reading and writing a document body of 1,000 to 100,000 topics, set against
// libplist's own parse and write of the same XML bytes.

#include "model/Contents.h"
#include "platform/plist/Plist.h"

#include <plist/plist.h>

#include <benchmark/benchmark.h>

#include <QColor>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

using namespace corvantis;

namespace {

constexpr int kRootCount = 8;
constexpr int kChildrenPerTopic = 6;

// The font shrinks by 2 per level, from 20 at the roots to 8 at level 6, the deepest level that
// 100,000 topics reach. Only roots set a background, a layout width and a font name, so the
// records differ in which fields they hold.
TopicStyle styleForLevel(int level)
{
    TopicStyle style;
    style.fontSize = 20.0 - level * 2;
    style.textColor = QColor(26, 26, 26);
    style.borderColor = QColor::fromHsv((level * 47) % 360, 200, 220);
    style.borderWidth = 1.5;
    style.shapeType = level == 0 ? TopicShapeType::rounded : TopicShapeType::line;
    style.textAlignment = TopicTextAlignment::center;
    if (level == 0) {
        style.backgroundColor = QColor(46, 94, 140);
        style.maxLayoutWidth = 320.0;
        style.fontName = QStringLiteral("DejaVu Sans");
    }
    return style;
}

// Called for topics with a parent, so levels start at 1: widths run 3, 2, 1 and then stay at 1.
BranchStyle branchStyleForLevel(int level)
{
    BranchStyle style;
    style.lineColor = QColor::fromHsv((level * 47) % 360, 200, 220);
    style.lineWidth = std::max(4.0 - level, 1.0);
    style.type = BranchType::curved;
    style.autoLineWidth = true;
    return style;
}

// Roots first, then each topic in turn gets up to kChildrenPerTopic children
// until `count` topics exist: a wide map a few levels deep.
Contents makeContents(int count)
{
    // Children are kept as indices into the node list until the tree is assembled; the topic's own
    // child list stays unfilled until then.
    struct Node
    {
        Topic topic;
        int level = 0;
        QList<int> childNodes;
    };
    std::vector<Node> nodes;
    nodes.reserve(std::size_t(count));
    // Until the push at the end, the list's size is the new topic's own index, which numbers the
    // identifier and label and decides who gets a note or a fold.
    auto makeTopic = [&](int level, const QString &parentIdentifier, int index) {
        Topic topic(QStringLiteral("00000000-0000-4000-8000-%1").arg(nodes.size(), 12, 10, QLatin1Char('0')));
        topic.label = QStringLiteral("Topic %1 at level %2").arg(nodes.size()).arg(level);
        // Even siblings go right and odd ones left: index 1 at level 2 lands at (-135, -60).
        topic.position = Point{(index % 2 ? -1.0 : 1.0) * (110.0 + level * 12.5), index * 40.0 - 100.0};
        topic.style = styleForLevel(level);
        // An empty parent identifier marks a root, which gets neither a parent nor a branch.
        if (!parentIdentifier.isEmpty()) {
            topic.parentIdentifier = parentIdentifier;
            Branch branch;
            branch.style = branchStyleForLevel(level);
            topic.branch = branch;
        }
        if (nodes.size() % 17 == 0)
            topic.note = QStringLiteral("A longer note that says a little more about this topic.");
        if (nodes.size() % 29 == 0)
            topic.fold = true;
        nodes.push_back({topic, level, {}});
    };

    for (int i = 0; i < kRootCount && int(nodes.size()) < count; ++i)
        makeTopic(0, QString(), i);
    // The list grows while this loop walks it, which fills the map breadth first: root 0 gets
    // nodes 8 to 13, root 1 gets 14 to 19. Both loops test the count, so the last parent may get
    // fewer than six children.
    for (std::size_t parent = 0; parent < nodes.size() && int(nodes.size()) < count; ++parent) {
        for (int i = 0; i < kChildrenPerTopic && int(nodes.size()) < count; ++i) {
            // Must come before the topic is made, while the size still equals the index the child
            // will get.
            nodes[parent].childNodes.append(int(nodes.size()));
            makeTopic(nodes[parent].level + 1, *nodes[parent].topic.identifier, i);
        }
    }
    // Assemble bottom-up: children always come after their parent.
    for (std::size_t n = nodes.size(); n-- > 0;) {
        // Topics are copied by value, so a child must already hold its own subtree here; anything
        // added to it later would not reach the parent.
        for (int child : std::as_const(nodes[n].childNodes))
            nodes[n].topic.children->append(nodes[std::size_t(child)].topic);
    }
    Contents contents;
    // The roots are the first nodes in the list, and each copy carries its finished subtree.
    for (int i = 0; i < kRootCount && i < int(nodes.size()); ++i)
        contents.topics->append(nodes[std::size_t(i)].topic);
    return contents;
}

// Builds the XML for a size on first request and keeps it for the rest of the process, so
// benchmarks and repetitions share the same input. The returned reference stays valid when other
// sizes are added, because std::map does not move its elements.
const QByteArray &xmlBytes(int count)
{
    static std::map<int, QByteArray> cache;
    auto found = cache.find(count);
    if (found == cache.end()) {
        std::optional<QByteArray> bytes = plist::write(makeContents(count).toPlist(), plist::Format::Xml);
        if (!bytes)
            std::abort();
        found = cache.emplace(count, *bytes).first;
    }
    return found->second;
}

// Measures parsing and record building together. The input is fetched before the loop, so making
// the map is not timed, but the value and contents are destroyed inside each iteration and their
// release is.
void BM_DecodeContents(benchmark::State &state)
{
    const QByteArray &bytes = xmlBytes(int(state.range(0)));
    for (auto _ : state) {
        std::optional<plist::Value> value = plist::read(bytes);
        std::optional<Contents> contents = Contents::fromPlist(*value);
        benchmark::DoNotOptimize(contents);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_EncodeContents(benchmark::State &state)
{
    // The contents come from decoding the shared XML, so this setup runs the reading path once
    // before timing starts.
    const std::optional<Contents> contents = Contents::fromPlist(*plist::read(xmlBytes(int(state.range(0)))));
    for (auto _ : state) {
        std::optional<QByteArray> bytes = plist::write(contents->toPlist(), plist::Format::Xml);
        benchmark::DoNotOptimize(bytes);
    }
}

// The two halves of each direction, to tell the wrapper's share from the records'.
void BM_ReadPlistOnly(benchmark::State &state)
{
    const QByteArray &bytes = xmlBytes(int(state.range(0)));
    for (auto _ : state) {
        std::optional<plist::Value> value = plist::read(bytes);
        benchmark::DoNotOptimize(value);
    }
}

void BM_DecodeRecordsOnly(benchmark::State &state)
{
    // Parsed once outside the loop, which leaves only the step from plist value to records in the
    // timing.
    const std::optional<plist::Value> value = plist::read(xmlBytes(int(state.range(0))));
    for (auto _ : state) {
        std::optional<Contents> contents = Contents::fromPlist(*value);
        benchmark::DoNotOptimize(contents);
    }
}

void BM_EncodeRecordsOnly(benchmark::State &state)
{
    const std::optional<Contents> contents = Contents::fromPlist(*plist::read(xmlBytes(int(state.range(0)))));
    for (auto _ : state) {
        plist::Value value = contents->toPlist();
        benchmark::DoNotOptimize(value);
    }
}

void BM_WritePlistOnly(benchmark::State &state)
{
    const std::optional<plist::Value> value = plist::read(xmlBytes(int(state.range(0))));
    for (auto _ : state) {
        std::optional<QByteArray> bytes = plist::write(*value, plist::Format::Xml);
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_LibplistParse(benchmark::State &state)
{
    const QByteArray &bytes = xmlBytes(int(state.range(0)));
    for (auto _ : state) {
        plist_t root = nullptr;
        plist_from_xml(bytes.constData(), uint32_t(bytes.size()), &root);
        benchmark::DoNotOptimize(root);
        // Each parse allocates a new tree, so it is freed every round; this also counts the
        // release, as the wrapper's benchmark does when its value goes out of scope.
        plist_free(root);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_LibplistWrite(benchmark::State &state)
{
    const QByteArray &bytes = xmlBytes(int(state.range(0)));
    plist_t root = nullptr;
    // One tree serves all iterations and is freed after the loop; only the XML buffer is made anew
    // each round.
    plist_from_xml(bytes.constData(), uint32_t(bytes.size()), &root);
    for (auto _ : state) {
        char *xml = nullptr;
        uint32_t length = 0;
        plist_to_xml(root, &xml, &length);
        benchmark::DoNotOptimize(xml);
        plist_to_xml_free(xml);
    }
    plist_free(root);
}

// Three map sizes; the fastest of five runs is reported beside the median, as
// it is the figure least disturbed by other work on the machine.
void mapSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5);
    // Individual repetitions are left out of the report; the callback receives one time per
    // repetition, so the list is not empty.
    benchmark->ReportAggregatesOnly(true)->ComputeStatistics("min", [](const std::vector<double> &times) {
        return *std::min_element(times.begin(), times.end());
    });
}

} // namespace

BENCHMARK(BM_DecodeContents)->Apply(mapSizes);
BENCHMARK(BM_EncodeContents)->Apply(mapSizes);
BENCHMARK(BM_ReadPlistOnly)->Apply(mapSizes);
BENCHMARK(BM_DecodeRecordsOnly)->Apply(mapSizes);
BENCHMARK(BM_EncodeRecordsOnly)->Apply(mapSizes);
BENCHMARK(BM_WritePlistOnly)->Apply(mapSizes);
BENCHMARK(BM_LibplistParse)->Apply(mapSizes);
BENCHMARK(BM_LibplistWrite)->Apply(mapSizes);

// Supplies main without a Qt application object, which the value types used here do not need.
BENCHMARK_MAIN();
