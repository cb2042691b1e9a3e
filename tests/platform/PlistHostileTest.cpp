/*
 * Feeds damaged, oversized and self-referencing property lists to the reader and expects a
 * refusal, with a fragment of the error message showing which guard answered. Binary inputs come
 * from a builder whose objects name each other by index, so cycles and sharing cost only a few
 * bytes. Two randomized tests hold the checks against libplist itself: they measure the tree it
 * builds, and the check must refuse a limit one level below that.
 */
#include "platform/plist/BinaryPlistCheck.h"
#include "platform/plist/Plist.h"
#include "platform/plist/PlistNode.h"
#include "support/XmlPlistCheck.h"

#include "platform/PlistTestSupport.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

using namespace corvantis::plist;

namespace {

// Nesting depth of a libplist tree; only called on small trees.
int depthOf(plist_t node)
{
    // Scalars count 0 and a container one more than its deepest child: an empty array has depth 1,
    // an array holding an empty dictionary depth 2. The recursion goes as deep as the tree does.
    const plist_type type = plist_get_node_type(node);
    int deepest = 0;
    if (type == PLIST_ARRAY) {
        for (std::uint32_t i = 0; i < plist_array_get_size(node); ++i)
            deepest = std::max(deepest, depthOf(plist_array_get_item(node, i)));
    } else if (type == PLIST_DICT) {
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(node, &iterator);
        // A null item marks the end of the dictionary. The key is a copy the caller must free,
        // while the item still belongs to the tree.
        for (;;) {
            char *key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, iterator, &key, &item);
            std::free(key);
            if (!item)
                break;
            deepest = std::max(deepest, depthOf(item));
        }
        std::free(iterator);
    } else {
        return 0;
    }
    return deepest + 1;
}

void expectTooDeep(const QByteArray &bytes)
{
    DecodeError error;
    EXPECT_FALSE(read(bytes, &error));
    // Checking the message keeps an input that fails for some other reason from passing as a depth
    // refusal.
    EXPECT_TRUE(error.message.contains("nested deeper")) << error.message.toStdString();
}

} // namespace

TEST(PlistHostile, DeepXmlFailsToDecode)
{
    // The first text lies far beyond the limit; the next two pin the limit itself, which is
    // inclusive.
    expectTooDeep(nestedXmlArrays(100000));
    expectTooDeep(nestedXmlArrays(kMaxDepth + 1));
    EXPECT_TRUE(read(nestedXmlArrays(kMaxDepth)));
}

TEST(PlistHostile, DeepBinaryFailsToDecode)
{
    // Each array refers only to the next index, so object 0 is the outermost. 100000 objects need
    // four-byte references, the lists around the limit two-byte ones.
    expectTooDeep(nestedBinaryArrays(100000));
    expectTooDeep(nestedBinaryArrays(kMaxDepth + 1));
    EXPECT_TRUE(read(nestedBinaryArrays(kMaxDepth)));
}

TEST(PlistHostile, XmlDepthCountsTagsHiddenFromAPlainScan)
{
    // Each text nests 513 arrays for some reading of its comments, CDATA,
    // attributes or processing instructions; none may pass.
    const QByteArray open = QByteArray("<array>").repeated(kMaxDepth);
    const QByteArray close = QByteArray("</array>").repeated(kMaxDepth);
    // In the fourth text, a scan that counted the closing tag inside the instruction would drop
    // from 512 to 511 and take the following array for level 512, within the limit, although it is
    // level 513.
    const QByteArray cases[] = {
        "<plist>" + open + "<!-- --><array></array>" + close + "</plist>",
        "<plist><!-- " + open + " -->" + "<array>" + close + "</plist>",
        "<plist>" + open + "<array x=\"</array>\">" + close + "</array></plist>",
        "<plist>" + open + "<?pi </array> ?><array>" + close + "</array></plist>",
        "<plist>" + open + "<string><![CDATA[</array>]]></string><array>" + close + "</array></plist>",
        "<plist>" + open + "<array >" + close + "</array></plist>",
        "<plist>" + open + "<array/ >" + close + "</plist>",
        "<plist>" + open + "<dict x='>'>" + close + "</dict></plist>",
    };
    for (const QByteArray &text : cases)
        EXPECT_FALSE(checkXmlPlist(text, kMaxDepth, kMaxDictionarySize, nullptr)) << text.right(120).toStdString();
}

// Random soups of tags, comments, CDATA, quotes and stray brackets: whenever
// libplist builds a tree, the scan must count at least its depth.
TEST(PlistHostile, XmlDepthNeverUndercountsLibplist)
{
    const char *const tokens[] = {
        "<array>", "</array>", "<dict>", "</dict>", "<array/>", "<dict/>", "<array />", "<key>k</key>",
        "<key>", "</key>", "<true/>", "<string>", "</string>", "<!--", "-->", "<![CDATA[", "]]>", "<?x",
        "?>", "<!DOCTYPE plist", ">", "<", "/>", "\"", "'", " x=", "</array x>", "<plist>", "</plist>", "a",
        "<ARRAY>", "<array", "<dict", "--", "]", "[", "<!", "</", "<array x='1'/>", "</dict >",
    };
    // The fixed seed makes a failing round repeatable with the same standard library; another one
    // may map the numbers to other tokens.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(tokens) - 1);
    std::uniform_int_distribution<int> length(1, 24);
    int parsed = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text = round % 2 ? "<plist>" : "";
        for (int n = length(random); n > 0; --n)
            text += tokens[pick(random)];
        plist_t root = nullptr;
        plist_from_xml(text.data(), std::uint32_t(text.size()), &root);
        if (!root)
            continue;
        const PlistNode tree(root);
        const int depth = depthOf(root);
        // A scalar root has no nesting to compare, and its limit would come out as -1.
        if (depth == 0)
            continue;
        ++parsed;
        // A scan that counted too little would accept this limit. <array><dict/></array> has depth
        // 2, so a limit of 1 must be refused. A refusal for another reason is fine too, as the
        // scan may be stricter than libplist.
        EXPECT_FALSE(checkXmlPlist(QByteArrayView(text.data(), qsizetype(text.size())), depth - 1, kMaxDictionarySize,
                                   nullptr))
            << "[" << text << "] depth " << depth;
    }
    // Without this floor, a loop that skipped its rounds would still pass.
    EXPECT_GT(parsed, 100) << "the soup should often parse";
}

TEST(PlistHostile, BinaryCyclesFailToDecode)
{
    BinaryPlistBuilder self;
    // The array starts empty because its reference exists only once it has been added;
    // setArrayItems then closes the loop.
    const auto loop = self.addArray();
    self.setArrayItems(loop, {loop});

    BinaryPlistBuilder pair;
    const auto first = pair.addArray();
    const auto second = pair.addArray({first});
    pair.setArrayItems(first, {pair.addTrue(), second});

    BinaryPlistBuilder throughDictionary;
    const auto key = throughDictionary.addString("again");
    const auto array = throughDictionary.addArray();
    const auto dictionary = throughDictionary.addDictionary({key}, {array});
    throughDictionary.setArrayItems(array, {dictionary});

    for (const QByteArray &bytes : {self.build(loop), pair.build(first), throughDictionary.build(dictionary)}) {
        DecodeError error;
        EXPECT_FALSE(read(bytes, &error));
        // A cycle followed blindly would also run into the depth limit, so the message tells
        // whether it was recognized as a cycle.
        EXPECT_TRUE(error.message.contains("cycle")) << error.message.toStdString();
    }
}

TEST(PlistHostile, SharedBinaryObjectsCannotMultiply)
{
    // Each level holds the next one twice: 2^60 nodes once expanded.
    BinaryPlistBuilder doubling;
    // References may point forward because indices are handed out in order. Level n turns up 2^n
    // times when expanded, yet the 61 objects fit in a file of 465 bytes and stay below the depth
    // limit.
    for (std::uint64_t level = 0; level < 60; ++level)
        doubling.addArray({level + 1, level + 1});
    doubling.addArray();

    // One string of 1 MiB held 300 times: 300 MiB once copied.
    BinaryPlistBuilder bigLeaf;
    const auto text = bigLeaf.addString(QByteArray(1 << 20, 'x'));
    bigLeaf.addArray(std::vector<BinaryPlistBuilder::Ref>(300, text));

    for (const QByteArray &bytes : {doubling.build(0), bigLeaf.build(1)}) {
        DecodeError error;
        EXPECT_FALSE(read(bytes, &error));
        EXPECT_TRUE(error.message.contains("expand")) << error.message.toStdString();
    }
}

// Inputs of a few kilobytes whose values would take far more memory than
// their cap allows stop at the budget of the read; an honest list of the
// same cap reads.
TEST(PlistHostile, ReadingStopsAtTheBudgetOfTheCallersCap)
{
    constexpr qsizetype kCap = 1024 * 1024;
    // A thousand references to an array of a thousand empty arrays: a
    // million nodes from a 4 KB file.
    BinaryPlistBuilder shared;
    // Each long array takes 1010 bytes: ten for its marker and count, then a thousand one-byte
    // references.
    const auto inner = shared.addArray(std::vector<BinaryPlistBuilder::Ref>(1000, shared.addArray()));
    const QByteArray sharedObjects = shared.build(shared.addArray(std::vector<BinaryPlistBuilder::Ref>(1000, inner)));
    ASSERT_LT(sharedObjects.size(), 8 * 1024);

    // 131072 tags of seven bytes take 917504 bytes, so the text stays below the cap with its
    // wrapper, and its size alone is no reason to refuse it.
    const QByteArray emptyDictionaries = "<plist><array>" + QByteArray("<dict/>").repeated(kCap / 8) + "</array></plist>";
    const QByteArray cases[] = {sharedObjects, emptyDictionaries};
    for (const QByteArray &bytes : cases) {
        ASSERT_LE(bytes.size(), kCap);
        DecodeError error;
        EXPECT_FALSE(read(bytes, &error, kCap));
        EXPECT_TRUE(error.message.contains("expand")) << error.message.toStdString();
        // The same bytes under the package cap are honest enough.
        EXPECT_TRUE(read(bytes));
    }

    Array texts;
    for (int i = 0; i < 5000; ++i)
        texts.push_back(Value(QStringLiteral("A label of some length, number %1").arg(i)));
    for (const Format format : {Format::Xml, Format::Binary}) {
        const QByteArray honest = *write(Value(texts), format);
        ASSERT_LE(honest.size(), kCap);
        EXPECT_TRUE(read(honest, nullptr, kCap));
    }
}

TEST(PlistHostile, DictionariesOverTheKeyLimitFail)
{
    QByteArray xml = "<plist><dict>";
    // The inclusive bound gives one key more than allowed. The keys are distinct, so merging
    // repeated ones could not bring the count back under the limit.
    for (qsizetype i = 0; i <= kMaxDictionarySize; ++i)
        xml += "<key>" + QByteArray::number(i) + "</key><true/>";
    xml += "</dict></plist>";
    DecodeError error;
    EXPECT_FALSE(read(xml, &error));
    EXPECT_TRUE(error.message.contains("keys")) << error.message.toStdString();

    BinaryPlistBuilder builder;
    std::vector<BinaryPlistBuilder::Ref> keys;
    for (qsizetype i = 0; i <= kMaxDictionarySize; ++i)
        keys.push_back(builder.addString(QByteArray::number(i)));
    const std::vector<BinaryPlistBuilder::Ref> values(keys.size(), builder.addTrue());
    EXPECT_FALSE(read(builder.build(builder.addDictionary(keys, values)), &error));
    EXPECT_TRUE(error.message.contains("keys")) << error.message.toStdString();
}

TEST(PlistHostile, InputOverTheSizeLimitFailsUnread)
{
    // Reserved address space only: the reader must refuse it by its size
    // without touching a page.
    const std::size_t size = std::size_t(kMaxInputSize) + 1;
    void *pages = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    DecodeError error;
    // fromRawData wraps the mapping without copying it, so no page is touched here. The mapping
    // has to outlive the array and is released only after the read.
    EXPECT_FALSE(read(QByteArray::fromRawData(static_cast<const char *>(pages), qsizetype(size)), &error));
    EXPECT_TRUE(error.message.contains("larger")) << error.message.toStdString();
    munmap(pages, size);
}

// Corrupted bytes of an honest binary list decode or fail, never crash; and
// whenever the check lets them through, libplist builds no deeper a tree
// than the check measured.
TEST(PlistHostile, MutatedBinaryNeverCrashes)
{
    Dictionary dictionary;
    dictionary.insert("Topics", Array{Value(Dictionary()), Value(Array{Value("a"), Value(2.5), Value(-7)})});
    // Forty bytes here and sixteen flags below exceed the 14 that fit in a marker's low four bits,
    // so mutations can also hit separately stored counts.
    dictionary.insert("Data", QByteArray(40, 'x'));
    dictionary.insert("Date", Date{1e6});
    dictionary.insert(QString::fromUtf8("Schlüssel"), QString::fromUtf8("Wert ä"));
    dictionary.insert("Flags", Array(16, Value(true)));
    const QByteArray honest = *write(Value(dictionary), Format::Binary);

    std::mt19937 random(7);
    // Starting at 8 keeps the bplist00 signature intact.
    std::uniform_int_distribution<qsizetype> position(8, honest.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes = honest;
        for (int n = 1 + round % 4; n > 0; --n)
            bytes[position(random)] = char(byte(random));
        // The result is ignored: success and failure are both accepted, as long as the call
        // returns.
        read(bytes);
        // libplist is called directly below, so only bytes that pass the check go on to it.
        if (!checkBinaryPlist(bytes, kMaxDepth, kMaxDictionarySize, kMaxInputSize, nullptr))
            continue;
        plist_t root = nullptr;
        plist_from_bin(bytes.constData(), std::uint32_t(bytes.size()), &root);
        if (!root)
            continue;
        const PlistNode tree(root);
        const int depth = depthOf(root);
        if (depth > 0) {
            EXPECT_FALSE(checkBinaryPlist(bytes, depth - 1, kMaxDictionarySize, kMaxInputSize, nullptr)) << round;
        }
    }
}
