/*
 * Puts malformed, oversized or foreign data on the clipboard and runs the paste and cut commands
 * against it. The helpers at the top build raw payloads, among them bytes the regular plist writer
 * would not produce. The tests take a snapshot of the document, run one command and compare, so a
 * refused payload has to leave no trace. Where a payload is readable but holds odd values, the
 * tests check which parts survive in the pasted copy.
 */
#include "ActionFixture.h"

#include "actions/TopicClipboardCommands.h"
#include "actions/TopicPayload.h"
#include "actions/TopicStyleCommands.h"
#include "platform/plist/Plist.h"

#include <QRandomGenerator>

#include <cmath>
#include <limits>

namespace corvantis::testing {
namespace {

// Dereferences the writer's result without a check, so it is only for values the writer accepts.
QByteArray binary(const plist::Value &value) { return *plist::write(value, plist::Format::Binary); }

// Returns a binary property list of `depth` arrays, laid out as header, objects, offset table and
// 32-byte trailer. Object 0 is the outermost array and the last one is empty.
QByteArray nestedArrays(int depth)
{
    // Built by hand: the writer refuses such depth. One-element arrays, each
    // holding the next object.
    QByteArray objects;
    QList<int> offsets;
    for (int index = 0; index < depth; ++index) {
        // Offsets count from the start of the file, hence the 8 bytes of header. A non-final
        // object takes 5 bytes, one marker and a four-byte reference, so the objects start at 8,
        // 13, 18 and so on.
        offsets.append(8 + objects.size());
        if (index + 1 < depth) {
            // The high half of the marker says array and the low half gives the element count:
            // 0xA1 holds one reference, 0xA0 below holds none and ends the chain.
            objects.append(char(0xA1));
            // References are four bytes wide here.
            const quint32 next = quint32(index + 1);
            objects.append(char(next >> 24)).append(char(next >> 16)).append(char(next >> 8)).append(char(next));
        } else {
            objects.append(char(0xA0));
        }
    }
    QByteArray data("bplist00");
    data.append(objects);
    const quint64 tableOffset = quint64(data.size());
    // Table entries are big-endian and four bytes wide, which has to agree with the offset size
    // written to the trailer.
    for (int offset : offsets)
        data.append(char(offset >> 24)).append(char(offset >> 16)).append(char(offset >> 8)).append(char(offset));
    QByteArray trailer(32, '\0');
    trailer[6] = 4; // offset size
    trailer[7] = 4; // reference size
    // Writes two big-endian 64-bit numbers, the object count at byte 8 and the table's offset at
    // byte 24. Bytes 16 to 23 stay zero, which names object 0 as the root.
    for (int byte = 0; byte < 8; ++byte) {
        trailer[8 + byte] = char(quint64(depth) >> (56 - 8 * byte));
        trailer[24 + byte] = char(tableOffset >> (56 - 8 * byte));
    }
    data.append(trailer);
    return data;
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    // The fixed seed yields the same bytes in each run, so a failure can be repeated.
    QRandomGenerator generator(42);
    for (char &byte : bytes)
        byte = char(generator.generate());
    return bytes;
}

// A payload with the name that a failed expectation prints.
struct BadPayload
{
    const char *name;
    QByteArray data;
};

QList<BadPayload> badPayloads()
{
    // A well-formed topic, from which the truncated and the oversized payloads are derived.
    const QByteArray topic = binary(topicNamed("Z").toPlist());
    QByteArray huge = topic;
    huge.append(QByteArray(65 * 1024 * 1024, '\0'));
    return {
        {"random bytes", randomBytes(4096)},
        {"truncated", topic.left(topic.size() / 2)},
        {"another root type", binary(plist::Value(plist::Array{plist::Value(QStringLiteral("Z"))}))},
        {"deep nesting", nestedArrays(100000)},
        {"65 MiB", huge},
        {"wrong-typed field",
         binary(plist::Value(plist::Dictionary({{QStringLiteral("Identifier"), plist::Value(7)}})))},
        {"empty", QByteArray()},
    };
}

using HostileClipboardTest = ActionFixture;

TEST_F(HostileClipboardTest, BadTopicsAndStylesPasteNothing)
{
    for (const BadPayload &payload : badPayloads()) {
        // B selected makes the paste aim at a child of B, and an empty selection at a new root
        // topic, so both ways in are tried with each payload.
        for (const QSet<QString> &selection : {QSet<QString>{"B"}, QSet<QString>{}}) {
            select(selection);
            const Document before = document();
            putOnClipboard(PasteboardType::topics(), payload.data);
            pasteTopic(*context, colors);
            EXPECT_TRUE(document() == before) << payload.name;
            EXPECT_EQ(canvas->selection(), selection) << payload.name;

            // A style needs a target, so B is selected again even in the round that began with
            // nothing selected.
            select({"B"});
            putOnClipboard(PasteboardType::topicstyle(), payload.data);
            pasteTopicStyle(*context);
            EXPECT_TRUE(document() == before) << payload.name;
        }
    }
    // Still unset after all the rounds: a refused paste must not use up a theme colour either.
    EXPECT_FALSE(colors.nextColorIndex());
}

TEST_F(HostileClipboardTest, ForeignTextIsNeverTakenForTopics)
{
    // Carries a valid topic twice, once as Base64 text and once under another application's format
    // name. Only the expected format may be decoded, however good the content is.
    auto *mime = new QMimeData;
    mime->setText(QString::fromUtf8(binary(topicNamed("Z").toPlist()).toBase64()));
    mime->setData(QStringLiteral("application/x-other.topics"), binary(topicNamed("Z").toPlist()));
    // The clipboard takes ownership of the mime data, so the test does not delete it.
    clipboard().setMimeData(mime);
    select({"B"});
    const Document before = document();

    pasteTopic(*context, colors);

    EXPECT_TRUE(document() == before);
}

TEST_F(HostileClipboardTest, NotANumberPositionsPasteWithTheDecodersValues)
{
    Topic z = topicNamed("Z", "Q", {topicNamed("Z1", "Z")});
    (*z.children)[0].position = Point{std::numeric_limits<double>::quiet_NaN(), 1};
    putOnClipboard(PasteboardType::topics(), binary(z.toPlist()));
    select({"B"});

    pasteTopic(*context, colors);

    const Topic &copy = live("B").children->last();
    // The pasted topic is placed anew; the child keeps what was decoded.
    EXPECT_TRUE(std::isfinite(copy.position->x));
    EXPECT_TRUE(std::isnan((*copy.children)[0].position->x));
}

TEST_F(HostileClipboardTest, CarriedNamesThatCouldReachOutsideOrHoldNoImageAreDropped)
{
    Topic z = topicNamed("Z", "Q", {topicNamed("Z1", "Z"), topicNamed("Z2", "Z"), topicNamed("Z3", "Z")});
    // The null character sits in the middle of the name, so code that stops at the first null
    // would see just "a".
    const QString nul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    (*z.children)[0].imageName = QStringLiteral("../x");
    (*z.children)[1].imageName = nul;
    (*z.children)[2].imageName = QStringLiteral("notes.txt");
    z.imageName = imageA; // bytes of this document's file, but different ones
    putOnClipboard(PasteboardType::topics(), binary(z.toPlist()));
    const QMap<QString, QByteArray> carried = {{QStringLiteral("../x"), "\x89PNG not really"},
                                               {nul, "nul"},
                                               {QStringLiteral("notes.txt"), "plain text"},
                                               {imageA, "other bytes"}};
    auto *mime = new QMimeData;
    mime->setData(PasteboardType::format(PasteboardType::topics()), binary(z.toPlist()));
    mime->setData(PasteboardType::format(PasteboardType::topicImages()), *encodeTopicImages(carried));
    clipboard().setMimeData(mime);
    select({"B"});
    // The folder's file names before the paste, compared afterwards to show that none of the
    // carried entries was stored.
    const QStringList filesBefore = [&] {
        QStringList names;
        for (const auto &[name, entry] : document().resourceManager->folder()->entries())
            names << name;
        return names;
    }();

    pasteTopic(*context, colors);

    const Topic &copy = live("B").children->last();
    // The name is dropped although this document has a file called that, because the carried bytes
    // differ from that file's.
    EXPECT_FALSE(copy.imageName);
    for (const Topic &child : *copy.children)
        EXPECT_FALSE(child.imageName);
    QStringList filesAfter;
    for (const auto &[name, entry] : document().resourceManager->folder()->entries())
        filesAfter << name;
    EXPECT_EQ(filesAfter, filesBefore);
    // The document's own file must not be overwritten by the bytes carried under its name.
    EXPECT_EQ(document().resourceManager->resourceData(imageA), QByteArray("bytes of a"));
}

TEST_F(HostileClipboardTest, ATopicTooLargeToCopyIsNeitherWrittenNorCut)
{
    // 33 Mi characters at two bytes each make a note of 66 MiB.
    Topic b = *topic("B");
    b.note = QString(33 * 1024 * 1024, QChar(0x00E9)); // two bytes a character in the list
    TopicBinding(model.get(), {{0, "R1"}, {1, "B"}}).set(b);
    reportItems();
    clipboard().setText(QStringLiteral("kept"));
    select({"B"});
    const Document before = document();

    cutTopic(*context);

    // The earlier text survives, so the refusal comes before the clipboard is replaced. The cut
    // removes nothing either, since the topic would otherwise exist nowhere.
    EXPECT_EQ(clipboard().text(), QStringLiteral("kept"));
    EXPECT_TRUE(document() == before);
}

} // namespace
} // namespace corvantis::testing
