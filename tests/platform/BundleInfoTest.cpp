/*
 * Checks the texts, icon and content types derived from BundleInfo. Most tests fill a BundleInfo
 * by hand and pass it in; calls without one answer from the constants of the build. Absent entries
 * give empty texts or a null image, not an error.
 */
#include "platform/BundleInfo.h"

#include "BuildInfo.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace corvantis;

TEST(BundleInfo, BuildDropsEveryCapitalMAndS)
{
    // Every capital M and S goes, wherever it stands: "12MS3" becomes "123" and "MMSS" becomes
    // empty. Small letters stay, as in "m1s".
    const std::pair<std::optional<QString>, QString> cases[] = {
        {"105", "105"}, {"12MS3", "123"}, {"42M7S", "427"}, {"MMSS", ""}, {"m1s", "m1s"}, {std::nullopt, ""},
    };
    for (const auto &[build, expected] : cases) {
        BundleInfo info;
        info.build = build;
        EXPECT_EQ(appBuild(info), expected) << build.value_or("<absent>").toStdString();
    }
}

TEST(BundleInfo, VersionAndBuildKeepTheirFrameWhenEmpty)
{
    BundleInfo info;
    info.version = "2.1";
    info.build = "105";
    // The space and the parentheses are kept whatever is missing, so an absent build leaves "2.1
    // ()".
    EXPECT_EQ(appVersionAndBuild(info), "2.1 (105)");
    info.build.reset();
    EXPECT_EQ(appVersionAndBuild(info), "2.1 ()");
    EXPECT_EQ(appVersionAndBuild(BundleInfo()), " ()");
}

TEST(BundleInfo, MissingTextsAreEmpty)
{
    const BundleInfo empty;
    EXPECT_EQ(appName(empty), "");
    EXPECT_EQ(appDisplayName(empty), "");
    EXPECT_EQ(appVersion(empty), "");
    EXPECT_EQ(appCopyright(empty), "");
    EXPECT_TRUE(appIconImage(empty).isNull());
}

TEST(BundleInfo, IconIsTheLastNamedImage)
{
    QTemporaryDir dir;
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // The file on disk ends in .png while the listed names have no extension, so the lookup has to
    // find it from the bare name. The unusual size of 4 by 4 identifies it.
    ASSERT_TRUE(image.save(dir.filePath("AppIcon76x76.png")));

    BundleInfo info;
    info.iconFolder = dir.path();
    info.iconFiles = QStringList{"AppIcon60x60", "AppIcon76x76"};
    EXPECT_EQ(appIconImage(info).size(), QSize(4, 4));
    // Only the last name is looked up, even when an earlier one exists.
    info.iconFiles = QStringList{"AppIcon76x76", "AppIcon60x60"};
    EXPECT_TRUE(appIconImage(info).isNull());
    info.iconFiles = QStringList{};
    EXPECT_TRUE(appIconImage(info).isNull());
}

TEST(BundleInfo, MainInformationComesFromTheBuild)
{
    EXPECT_EQ(appName(), build::kAppName);
    EXPECT_EQ(appVersion(), build::kAppVersion);
    EXPECT_EQ(appCopyright(), QString::fromUtf8(build::kCopyright));
}

TEST(BundleInfo, ContentTypes)
{
    const QString prefix = build::kTypePrefix;
    EXPECT_EQ(ContentType::mindmapDocument().identifier, prefix + ".corvantis");
    EXPECT_EQ(ContentType::mindmapDocument().preferredFilenameExtension, "corvantis");
    EXPECT_EQ(ContentType::mindmapTheme().identifier, prefix + ".theme");
    EXPECT_EQ(ContentType::mindmapTheme().preferredFilenameExtension, "corvantistheme");
    EXPECT_EQ(ContentType::opml().identifier, "org.opml.opml");
    // Both calls must give the same object, so a content type is not rebuilt on each use.
    EXPECT_EQ(&ContentType::opml(), &ContentType::opml());
}
