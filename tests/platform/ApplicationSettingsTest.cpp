#include "platform/ApplicationSettings.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace corvantis;
namespace settings = corvantis::ApplicationSettings;

namespace {

class ApplicationSettingsTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    Preferences preferences{dir.filePath("Preferences.plist")};
};

} // namespace

TEST_F(ApplicationSettingsTest, KeysAndDefaults)
{
    EXPECT_EQ(settings::defaultThemeIdentifier.key, "Default Theme Identifier");
    EXPECT_EQ(settings::defaultThemeIdentifier.defaultValue, "8DE74DE9-60CA-446A-A029-5D73577F9A36");
    EXPECT_EQ(settings::colorScheme.key, "Color Scheme");
    EXPECT_EQ(settings::colorScheme.defaultValue, "");
    EXPECT_EQ(settings::lastApplicationVersionPromptedForReleaseNotes.key,
              "Last Application Version Prompted For Release Notes");
    EXPECT_EQ(settings::lastApplicationVersionPromptedForReleaseNotes.defaultValue, "");
    EXPECT_EQ(settings::isSearchPresented.key, "Is Search Presented");
    EXPECT_EQ(settings::isOutlinePresented.key, "Is Outline Presented");
    EXPECT_EQ(settings::isInspectorPresented.key, "Is Inspector Presented");
    EXPECT_FALSE(settings::isSearchPresented.defaultValue);
    EXPECT_FALSE(settings::isOutlinePresented.defaultValue);
    EXPECT_FALSE(settings::isInspectorPresented.defaultValue);
    EXPECT_EQ(settings::inspectorSelectedTabIndex.key, "Inspector Selected Tab Index");
    EXPECT_EQ(settings::inspectorSelectedTabIndex.defaultValue, 0);
}

TEST_F(ApplicationSettingsTest, NothingStoredGivesTheDefaults)
{
    EXPECT_EQ(settings::read(settings::defaultThemeIdentifier, preferences), "8DE74DE9-60CA-446A-A029-5D73577F9A36");
    EXPECT_EQ(settings::read(settings::colorScheme, preferences), "");
    EXPECT_FALSE(settings::read(settings::isInspectorPresented, preferences));
    EXPECT_EQ(settings::read(settings::inspectorSelectedTabIndex, preferences), 0);
}

TEST_F(ApplicationSettingsTest, StoredValuesAreRead)
{
    ASSERT_TRUE(settings::write(settings::colorScheme, "dark", preferences));
    ASSERT_TRUE(settings::write(settings::isSearchPresented, true, preferences));
    ASSERT_TRUE(settings::write(settings::inspectorSelectedTabIndex, 2, preferences));
    EXPECT_EQ(settings::read(settings::colorScheme, preferences), "dark");
    EXPECT_TRUE(settings::read(settings::isSearchPresented, preferences));
    EXPECT_EQ(settings::read(settings::inspectorSelectedTabIndex, preferences), 2);
    EXPECT_EQ(preferences.integer("Inspector Selected Tab Index"), 2);
}

TEST_F(ApplicationSettingsTest, ValueOfAnotherTypeGivesTheDefaultAndStaysStored)
{
    preferences.setValue("Inspector Selected Tab Index", plist::Value("2"));
    preferences.setValue("Is Search Presented", plist::Value("true"));
    preferences.setValue("Is Outline Presented", plist::Value(std::int64_t(1)));
    preferences.setValue("Is Inspector Presented", plist::Value(1.0));
    preferences.setValue("Default Theme Identifier", plist::Value(true));
    preferences.setValue("Color Scheme", plist::Value(QByteArray("dark")));

    EXPECT_EQ(settings::read(settings::inspectorSelectedTabIndex, preferences), 0);
    EXPECT_FALSE(settings::read(settings::isSearchPresented, preferences));
    EXPECT_FALSE(settings::read(settings::isOutlinePresented, preferences));
    EXPECT_FALSE(settings::read(settings::isInspectorPresented, preferences));
    EXPECT_EQ(settings::read(settings::defaultThemeIdentifier, preferences), "8DE74DE9-60CA-446A-A029-5D73577F9A36");
    EXPECT_EQ(settings::read(settings::colorScheme, preferences), "");
    // Nothing is repaired in the store.
    EXPECT_EQ(preferences.string("Inspector Selected Tab Index"), "2");
}

TEST(ApplicationSettingsAddresses, ReviewAddressFollowsTheEdition)
{
    const QString plain = settings::appStoreReviewURL(std::nullopt)->toString();
    const QString pro = settings::appStoreReviewURL(QString("org.corvantis.Corvantis.pro"))->toString();
    EXPECT_NE(plain, pro);
    const QRegularExpression shape("^itms-apps://[a-z.]+/app/id[0-9]+\\?action=write-review$");
    EXPECT_TRUE(shape.match(plain).hasMatch()) << plain.toStdString();
    EXPECT_TRUE(shape.match(pro).hasMatch()) << pro.toStdString();
    for (const char *identifier : {"org.corvantis.Corvantis.Pro", "org.pro.Corvantis", "pro", ""})
        EXPECT_EQ(settings::appStoreReviewURL(QString(identifier))->toString(), plain) << identifier;
    EXPECT_EQ(settings::appStoreReviewURL("x.pro")->toString(), pro);
    EXPECT_EQ(settings::appStoreReviewURL()->toString(), plain);
}

TEST(ApplicationSettingsAddresses, PagesOfTheWebSite)
{
    const QString site = settings::websiteURL()->toString();
    EXPECT_TRUE(site.startsWith("https://"));
    EXPECT_FALSE(site.endsWith("/"));
    EXPECT_EQ(settings::supportURL()->toString(), site + "/support");
    EXPECT_EQ(settings::privacyURL()->toString(), site + "/privacy");
    EXPECT_EQ(settings::termsURL()->toString(), site + "/terms");
    EXPECT_EQ(settings::newsletterURL()->toString(), site + "/newsletter");
    EXPECT_TRUE(settings::twitterURL()->toString().startsWith("https://"));
    EXPECT_EQ(&settings::supportURL(), &settings::supportURL());
    for (const std::optional<QUrl> *url : {&settings::websiteURL(), &settings::twitterURL()}) {
        EXPECT_FALSE((*url)->hasQuery());
        EXPECT_FALSE((*url)->hasFragment());
    }
}
