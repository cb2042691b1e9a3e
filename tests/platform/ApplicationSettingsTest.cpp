/*
 * Checks how typed settings map to the preferences file and how the addresses of the application
 * are put together. Settings pair a key with a default; read() falls back to that default when
 * nothing is stored or the stored type differs, and write() stores under the same key. The address
 * tests need no preferences: they cover the choice of review page by bundle identifier and the
 * pages built on the web site's address.
 */
#include "platform/ApplicationSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace corvantis;
namespace settings = corvantis::ApplicationSettings;

namespace {

// The order of the members matters: dir must exist before its path is given to preferences, and it
// is destroyed after them. The folder is new for each test, so no file is there at the start.
class ApplicationSettingsTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    Preferences preferences{dir.filePath("Preferences.plist")};
};

} // namespace

TEST_F(ApplicationSettingsTest, KeysAndDefaults)
{
    // Keys are what stored values are found by. If one changed, values saved under the former key
    // would no longer be read and the default would show instead.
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
    // The writes are asserted because the reads below mean nothing if one of them failed.
    ASSERT_TRUE(settings::write(settings::colorScheme, "dark", preferences));
    ASSERT_TRUE(settings::write(settings::isSearchPresented, true, preferences));
    ASSERT_TRUE(settings::write(settings::inspectorSelectedTabIndex, 2, preferences));
    EXPECT_EQ(settings::read(settings::colorScheme, preferences), "dark");
    EXPECT_TRUE(settings::read(settings::isSearchPresented, preferences));
    EXPECT_EQ(settings::read(settings::inspectorSelectedTabIndex, preferences), 2);
    // Reading by the plain key, past the typed setting, shows that the value is stored as an
    // integer under exactly that name.
    EXPECT_EQ(preferences.integer("Inspector Selected Tab Index"), 2);
}

TEST_F(ApplicationSettingsTest, ValueOfAnotherTypeGivesTheDefaultAndStaysStored)
{
    // Each value is close to the right one but of another type: text for a number or a boolean, an
    // integer or a real for a boolean, a boolean or bytes for text. Any conversion would show,
    // since 1 or "true" would read as true and "2" as 2, while the defaults are false and 0.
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

// These tests need no fixture, and googletest does not let one suite mix TEST with TEST_F, so they
// have a suite name of their own.
TEST(ApplicationSettingsAddresses, ReviewPageFollowsTheEdition)
{
    const QString page = "https://store.example/app/1/review";
    const QString proPage = "https://store.example/app/2/review";
    const struct
    {
        // The identifier must end in ".pro", in lower case and with the dot. "x.pro" qualifies;
        // "org.pro.Corvantis" has it in the middle, "pro" lacks the dot, and an absent identifier
        // counts as the standard edition.
        std::optional<QString> identifier;
        bool pro;
    } cases[] = {
        {QString("org.corvantis.Corvantis.pro"), true}, {QString("x.pro"), true},
        {QString("org.corvantis.Corvantis.Pro"), false}, {QString("org.pro.Corvantis"), false},
        {QString("pro"), false}, {QString(""), false}, {std::nullopt, false},
    };
    for (const auto &c : cases) {
        const std::optional<QUrl> url = settings::reviewURL(c.identifier, page, proPage);
        // Asserted, not expected, because the next line dereferences the optional.
        ASSERT_TRUE(url) << c.identifier.value_or("<none>").toStdString();
        EXPECT_EQ(url->toString(), c.pro ? proPage : page) << c.identifier.value_or("<none>").toStdString();
    }
    // An unset or broken page of the edition gives no address.
    EXPECT_FALSE(settings::reviewURL(QString("x.pro"), page, ""));
    // There is no fallback to the other edition: identifier "x" selects the first page, and
    // although proPage is usable the result stays empty. In the case above it is the reverse, with
    // only the standard page usable.
    EXPECT_FALSE(settings::reviewURL(QString("x"), "https://exa mple/", proPage));
    EXPECT_FALSE(settings::reviewURL(QString("x"), "not an address", proPage));
}

TEST(ApplicationSettingsAddresses, PagesOfTheWebSite)
{
    const QString site = settings::websiteURL()->toString();
    EXPECT_TRUE(site.startsWith("https://"));
    // The other addresses are this one with a path appended, so a slash at the end would be
    // doubled, as in "//support".
    EXPECT_FALSE(site.endsWith("/"));
    EXPECT_EQ(settings::supportURL()->toString(), site + "/support");
    EXPECT_EQ(settings::privacyURL()->toString(), site + "/privacy");
    EXPECT_EQ(settings::termsURL()->toString(), site + "/terms");
    EXPECT_EQ(settings::newsletterURL()->toString(), site + "/newsletter");
    // Comparing the addresses of the results shows that each call returns a reference to the same
    // object, not a new one.
    EXPECT_EQ(&settings::supportURL(), &settings::supportURL());
    // A query or fragment would end up in front of an appended path and break the address.
    EXPECT_FALSE(settings::websiteURL()->hasQuery());
    EXPECT_FALSE(settings::websiteURL()->hasFragment());
    EXPECT_EQ(&settings::socialURL(), &settings::socialURL());
}
