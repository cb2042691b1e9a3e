/*
 * These tests follow a topic's image name to what is shown: a stored picture if the resource
 * manager has data of that name, otherwise a sticker from the built-in catalogue. They check the
 * kind, the side length, the tint and whether room is taken. The last part covers the cache, which
 * must not decode the same data twice yet must notice new data. It tells a reused image from a
 * newly decoded one by QImage's cache key, and drives file size, time and identity by hand.
 */
#include "canvas/view/CanvasColors.h"
#include "canvas/view/StickerLookup.h"
#include "canvas/view/TopicImage.h"
#include "document/PackageFolder.h"
#include "document/ResourceManager.h"
#include "platform/widgets/Icons.h"
#include "support/ImageBytes.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <cstdio>

namespace corvantis {
namespace {

QByteArray pngBytes(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The checksum PNG puts after each chunk, computed bit by bit from the lowest bit up, starting
// with all ones and inverted at the end.
quint32 crc32(const char *data, int length)
{
    quint32 crc = 0xFFFFFFFF;
    for (int i = 0; i < length; ++i) {
        crc ^= quint8(data[i]);
        // The subtraction makes a mask: all ones when the lowest bit is set, otherwise zero. The
        // polynomial is thus mixed in only when a 1 is shifted out, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A well-formed PNG whose header claims a picture far too large to decode.
QByteArray hugePngHeader()
{
    QByteArray bytes = pngBytes(QSize(1, 1));
    // The header chunk: length at 8, type at 12, width and height at 16 and
    // 20, its checksum (over type and data) at 29.
    qToBigEndian<quint32>(100000, bytes.data() + 16);
    qToBigEndian<quint32>(100000, bytes.data() + 20);
    // Must follow both size writes, as it covers them: 4 bytes of type and 13 of data, from 12 up
    // to the checksum at 29. With a stale checksum the data could be refused as damaged before its
    // size mattered.
    qToBigEndian<quint32>(crc32(bytes.constData() + 12, 17), bytes.data() + 29);
    return bytes;
}

// A style is set even without a size, so callers can write a tint into it directly.
Topic topicWithImage(const QString &name, std::optional<TopicImageSize> size = std::nullopt)
{
    Topic topic(QStringLiteral("T"));
    topic.imageName = name;
    TopicStyle style;
    style.imageSize = size;
    topic.style = style;
    return topic;
}

// Each test makes its own, so neither stored names nor cached pictures carry over between tests.
struct Resources
{
    ResourceManager manager{std::make_shared<PackageFolder>()};
    TopicImageCache cache;

    QString add(const QByteArray &bytes) { return *manager.addResource(bytes); }
};

// A picture of 30 by 20 in a square of 240 is scaled by 8 to 240 by 160, which leaves 80 spare and
// so 40 above it.
TEST(RenderImageTest, StoredPictureIsDecodedAndSized)
{
    Resources resources;
    const QString name = resources.add(pngBytes(QSize(30, 20)));
    const TopicImage image = TopicImage::of(topicWithImage(name, TopicImageSize::presentation), &resources.manager,
                                            resources.cache);
    EXPECT_EQ(image.kind, TopicImage::Kind::picture);
    EXPECT_EQ(image.picture.size(), QSize(30, 20));
    EXPECT_EQ(image.side, 240);
    EXPECT_TRUE(image.takesSpace());
    // A wide picture fills the square's width, centred vertically.
    EXPECT_EQ(fittedImageRect(image.picture.size(), QRectF(0, 0, 240, 240)), QRectF(0, 40, 240, 160));
}

TEST(RenderImageTest, ImageSidesFollowTheImageSize)
{
    Resources resources;
    const QString name = resources.add(pngBytes(QSize(4, 4)));
    // The last pair has no size set and must give the same side as regular.
    const std::pair<std::optional<TopicImageSize>, double> sides[] = {
        {TopicImageSize::mini, 32},  {TopicImageSize::small, 48},         {TopicImageSize::regular, 64},
        {TopicImageSize::large, 80}, {TopicImageSize::presentation, 240}, {std::nullopt, 64}};
    for (const auto &[size, side] : sides)
        EXPECT_EQ(TopicImage::of(topicWithImage(name, size), &resources.manager, resources.cache).side, side);
}

TEST(RenderImageTest, DataThatDoesNotDecodeShowsNothingAndTakesNoRoom)
{
    Resources resources;
    const QString garbage = resources.add(QByteArray("not an image at all"));
    const QString huge = resources.add(hugePngHeader());
    // One resource is no image at all, the other has a readable header with an enormous size. Both
    // must end as undecodable, and not fall back to a sticker, because data of that name exists.
    for (const QString &name : {garbage, huge}) {
        const TopicImage image = TopicImage::of(topicWithImage(name), &resources.manager, resources.cache);
        EXPECT_EQ(image.kind, TopicImage::Kind::undecodable);
        EXPECT_FALSE(image.takesSpace());
    }
    EXPECT_TRUE(decodeTopicImage(QByteArray()).isNull());
}

// The longer side is brought down to 2048, here by half, and the other side follows to keep the
// ratio of 4 to 1.
TEST(RenderImageTest, LargePicturesAreDecodedScaledDown)
{
    EXPECT_EQ(decodeTopicImage(pngBytes(QSize(4096, 1024))).size(), QSize(2048, 512));
}

TEST(RenderImageTest, WithoutStoredDataTheStickerOfThatNameIsUsed)
{
    Resources resources;
    const TopicImage sticker = TopicImage::of(topicWithImage("StickerPickerStarTemplate"), &resources.manager, resources.cache);
    EXPECT_EQ(sticker.kind, TopicImage::Kind::sticker);
    EXPECT_EQ(sticker.stickerPath, QStringLiteral(":/stickers/StickerPickerStarTemplate.svg"));
    // Without a tint of its own the sticker takes the accent colour.
    EXPECT_EQ(sticker.tint, accentColor());

    Topic tinted = topicWithImage("StickerPickerStarTemplate");
    tinted.style->imageTintColor = QColor(255, 111, 0);
    // A null manager is accepted here and leads to the sticker, with the topic's own tint in place
    // of the accent colour.
    EXPECT_EQ(TopicImage::of(tinted, nullptr, resources.cache).tint, QColor(255, 111, 0));

    // No asset of the name: the square stays empty.
    const TopicImage missing = TopicImage::of(topicWithImage("no-such-sticker"), &resources.manager, resources.cache);
    // Unlike undecodable data, an unknown name still counts as a sticker and keeps its room, with
    // only the path empty.
    EXPECT_EQ(missing.kind, TopicImage::Kind::sticker);
    EXPECT_TRUE(missing.stickerPath.isEmpty());
    EXPECT_TRUE(missing.takesSpace());

    EXPECT_EQ(TopicImage::of(Topic(QStringLiteral("T")), &resources.manager, resources.cache).kind,
              TopicImage::Kind::none);
}

TEST(RenderImageTest, StickerNamesNeverReachOutsideTheCatalogue)
{
    // Separators, a parent folder, an empty name, a trailing line break and a full resource path
    // must each give an empty path, even where the rest of the name looks like a sticker's.
    for (const QString &name : {QStringLiteral("../icons/trash"), QStringLiteral("a/b"), QStringLiteral(".."),
                                QStringLiteral(""), QStringLiteral("star\n"), QStringLiteral(":/stickers/star")})
        EXPECT_TRUE(stickerPath(name).isEmpty()) << name.toStdString();
}

TEST(RenderImageTest, StickersAreDrawnInTheirTint)
{
    const QImage image = tintedResourcePixmap(stickerPath("StickerPickerStarTemplate"), QSize(64, 64), QColor(255, 111, 0)).toImage();
    ASSERT_FALSE(image.isNull());
    // The middle pixel lies inside the star and has exactly the tint, while the corner stays
    // transparent, so the colour fills the shape and not the whole square.
    EXPECT_EQ(image.pixelColor(32, 32), QColor(255, 111, 0));
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
    EXPECT_TRUE(tintedResourcePixmap(QString(), QSize(64, 64), Qt::red).isNull());
}

// Bitmaps of one size are of one length, so a file can be rewritten in
// place with other pixels and the same stamp.
QByteArray bitmapBytes(Qt::GlobalColor color) { return testing::imageBytes(color, "BMP"); }

// ReadWrite creates a missing file but does not truncate an existing one, so the file keeps its
// identity and its length when the new bytes are as long. The file closes on return, so a time set
// afterwards is not overwritten by this write.
void writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(bytes);
}

// Sets the access and modification times to the nanosecond, so a stamp read by modifiedOf can be
// put back exactly.
void setModified(const QString &path, const timespec &time)
{
    const timespec times[2] = {time, time};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

timespec modifiedOf(const QString &path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mtim;
}

TEST(RenderImageTest, AFileOnDiskIsReadOnceForAllItsTopicsWhileItsStampHolds)
{
    QTemporaryDir package;
    const QString path = package.filePath("picture");
    writeInPlace(path, bitmapBytes(Qt::red));
    std::optional<PackageFolder> folder = PackageFolder::read(package.path());
    ASSERT_TRUE(folder);
    const ResourceManager manager(std::make_shared<PackageFolder>(*folder));
    TopicImageCache cache;
    // Builds a new topic at each call but shares the manager and the cache, as many topics with
    // one picture would.
    const auto shown = [&] { return TopicImage::of(topicWithImage("picture"), &manager, cache).picture; };

    const QImage first = shown();
    ASSERT_EQ(first.pixelColor(0, 0), QColor(Qt::red));
    // Copies of a QImage share its cache key while a new decode gets another, so equal keys prove
    // that the picture was reused.
    for (int topic = 0; topic < 50; ++topic)
        EXPECT_EQ(shown().cacheKey(), first.cacheKey());

    // Other pixels behind the same size, time and file are not read again.
    const timespec time = modifiedOf(path);
    writeInPlace(path, bitmapBytes(Qt::blue));
    // The write changed the modification time, so the old one is put back. Red still showing then
    // proves that the file was not read again.
    setModified(path, time);
    EXPECT_EQ(shown().pixelColor(0, 0), QColor(Qt::red));

    // A change of any part of the stamp is seen.
    setModified(path, timespec{time.tv_sec + 10, 0});
    EXPECT_EQ(shown().pixelColor(0, 0), QColor(Qt::blue));
    // Another file put in its place, alike in size and time, is not the
    // document's: the file read at open is held open, shown and saved.
    const QString replacement = package.filePath("replacement");
    writeInPlace(replacement, bitmapBytes(Qt::green));
    setModified(replacement, timespec{time.tv_sec + 10, 0});
    // The rename gives the path to another file, while the one opened earlier lives on through its
    // open handle. Blue must therefore stay, though the path now leads to green.
    ASSERT_EQ(::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_EQ(shown().pixelColor(0, 0), QColor(Qt::blue));
}

TEST(RenderImageTest, HeldBytesAreDecodedOnceAndNewBytesAnew)
{
    Resources resources;
    const QString name = resources.add(bitmapBytes(Qt::red));
    const QImage first = TopicImage::of(topicWithImage(name), &resources.manager, resources.cache).picture;
    EXPECT_EQ(TopicImage::of(topicWithImage(name), &resources.manager, resources.cache).picture.cacheKey(),
              first.cacheKey());
    // The same name given other bytes (a file removed and another restored
    // under its name) shows them.
    resources.manager.removeResource(name);
    resources.manager.restoreResource(name, bitmapBytes(Qt::blue));
    EXPECT_EQ(TopicImage::of(topicWithImage(name), &resources.manager, resources.cache).picture.pixelColor(0, 0),
              QColor(Qt::blue));
}

} // namespace
} // namespace corvantis
