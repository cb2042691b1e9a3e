/*
 * Checks the sticker catalogue both as data and as drawings: the categories and their order, the
 * search, comparison and hashing, short names, and the image behind each name. The tests share no
 * state and each asks StickerCatalogue afresh or builds its own categories. The last test takes
 * every name through stickerPath() to tintedResourcePixmap() and reads the pixels, so a name
 * without a drawable image fails there.
 */
#include "canvas/view/StickerLookup.h"
#include "panels/StickerCatalogue.h"
#include "platform/widgets/Icons.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

int stickerCount(const QList<StickerCategory> &categories)
{
    int count = 0;
    for (const StickerCategory &category : categories)
        count += int(category.imageNames.size());
    return count;
}

TEST(StickerCatalogueTest, HoldsElevenCategoriesOf195StickersInTheirOrder)
{
    const QList<StickerCategory> categories = StickerCatalogue::loadCategories();
    QStringList labels;
    for (const StickerCategory &category : categories)
        labels << category.label;
    EXPECT_EQ(labels, (QStringList{"Activities", "Arrows", "Business", "Education", "Food", "People", "Priority",
                                   "Science", "Symbols", "Tasks", "Weather"}));
    EXPECT_EQ(stickerCount(categories), 195);
    // The indexes follow the label order checked above: 7 is Science, 3 Education and 9 Tasks.
    // Names are compared letter by letter, so their spelling is part of what is fixed here.
    const QStringList &science = categories[7].imageNames;
    // Stethoscope comes before SpaceHelmet, so the names within a category keep an order of their
    // own and are not sorted by alphabet.
    EXPECT_LT(science.indexOf("StickerPickerStethoscopeTemplate"), science.indexOf("StickerPickerSpaceHelmetTemplate"));
    EXPECT_TRUE(science.contains("StickerPickerSateliteTemplate"));
    EXPECT_TRUE(categories[3].imageNames.contains("StickerPickerAbicusTemplate"));
    EXPECT_TRUE(categories[3].imageNames.contains("StickerPickerGraducationCapTemplate"));
    EXPECT_EQ(categories[9].imageNames.first(), "StickerPickerTask0Of8Template");
    EXPECT_EQ(categories[9].imageNames.last(), "StickerPickerTaskCompleteTemplate");
}

TEST(StickerCatalogueTest, FiltersFullAssetNamesIgnoringCase)
{
    const QList<StickerCategory> heart = StickerCatalogue::filterCategories(QStringLiteral("hEaRt"));
    // Three names match in two categories. Categories without a match are left out, and the others
    // keep their order but hold only the matching names.
    ASSERT_EQ(heart.size(), 2);
    EXPECT_EQ(heart[0], (StickerCategory{"People", {"StickerPickerEmojiHeartEyesTemplate"}}));
    EXPECT_EQ(heart[1],
              (StickerCategory{"Symbols", {"StickerPickerHeartTemplate", "StickerPickerHeartBrokenTemplate"}}));
    // "Template" and "sticker" occur in the parts that shortName() removes. They match the whole
    // catalogue because the search runs over the full asset names.
    for (const char *everything : {"", "Template", "sticker"})
        EXPECT_EQ(StickerCatalogue::filterCategories(QString::fromLatin1(everything)),
                  StickerCatalogue::loadCategories())
            << everything;
    EXPECT_TRUE(StickerCatalogue::filterCategories(QStringLiteral("zebra")).isEmpty());
    // Labels are not searched.
    EXPECT_TRUE(StickerCatalogue::filterCategories(QStringLiteral("Weather")).isEmpty());
}

TEST(StickerCatalogueTest, CategoriesCompareAndHashByLabelAndNames)
{
    const StickerCategory a{"A", {"x", "y"}};
    EXPECT_EQ(a, (StickerCategory{"A", {"x", "y"}}));
    // The order of the names counts, so x, y differs from y, x. QSet needs equal values to have
    // equal hashes; of the three entries below, two are equal and two remain.
    EXPECT_FALSE(a == (StickerCategory{"A", {"y", "x"}}));
    EXPECT_EQ(qHash(a), qHash(StickerCategory{"A", {"x", "y"}}));
    const QSet<StickerCategory> set = {a, StickerCategory{"A", {"x", "y"}}, StickerCategory{"B", {"x", "y"}}};
    EXPECT_EQ(set.size(), 2);
}

TEST(StickerCatalogueTest, ShortNamesDropThePrefixAndSuffix)
{
    // The full name has 29 characters; 13 for "StickerPicker" and 8 for "Template" leave the 8 of
    // "Task0Of8". A text too short to hold both parts gives an empty string, not the text itself.
    EXPECT_EQ(StickerCatalogue::shortName("StickerPickerTask0Of8Template"), "Task0Of8");
    EXPECT_EQ(StickerCatalogue::shortName("StickerPickerCheckeredFlagTemplate"), "CheckeredFlag");
    EXPECT_EQ(StickerCatalogue::shortName("Short"), "");
}

TEST(StickerCatalogueTest, EveryStickerIsDrawnInItsTint)
{
    const QColor tint(200, 30, 90);
    for (const StickerCategory &category : StickerCatalogue::loadCategories()) {
        for (const QString &name : category.imageNames) {
            const QString path = stickerPath(name);
            ASSERT_FALSE(path.isEmpty()) << name.toStdString();
            const QImage image = tintedResourcePixmap(path, QSize(32, 32), tint).toImage();
            int painted = 0;
            bool onlyTint = true;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    // Only fully opaque pixels are judged, since the colour of partly transparent
                    // edge pixels can be off by rounding.
                    if (pixel.alpha() < 255)
                        continue;
                    ++painted;
                    onlyTint = onlyTint && pixel.rgb() == tint.rgb();
                }
            }
            // onlyTint starts as true and would stay so for an empty image. Asking for more than
            // 20 of the 1024 pixels rules that out.
            EXPECT_GT(painted, 20) << name.toStdString();
            EXPECT_TRUE(onlyTint) << name.toStdString();
        }
    }
}

} // namespace
} // namespace corvantis
