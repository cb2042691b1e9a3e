/*
 * Runs the preferences store on a property list in a temporary folder that is new for each test.
 * setValue() saves before it returns, so a second store opened on the same path shows what reached
 * the disk, while the first shows what is held in memory. The tests with a damaged file, a blocked
 * path and a value nested too deeply separate those two. The shared store is only asked for its
 * path and identity and is not written to.
 */
#include "platform/Preferences.h"

#include "platform/plist/Plist.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace corvantis;

namespace {

class PreferencesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // The "config" folder does not exist at first, so the first save has to create it.
    QString file() const { return dir.filePath("config/Preferences.plist"); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(PreferencesTest, TypedReadersTellAbsentFromAnotherType)
{
    Preferences preferences(file());
    ASSERT_TRUE(preferences.setValue("Text", plist::Value("dark")));
    ASSERT_TRUE(preferences.setValue("Flag", plist::Value(true)));
    ASSERT_TRUE(preferences.setValue("Number", plist::Value(std::int64_t(3))));

    EXPECT_EQ(preferences.string("Text"), "dark");
    EXPECT_EQ(preferences.boolean("Flag"), true);
    EXPECT_EQ(preferences.integer("Number"), 3);
    // Present with another type: the typed reader gives nothing, value() tells.
    EXPECT_EQ(preferences.boolean("Text"), std::nullopt);
    EXPECT_EQ(preferences.integer("Flag"), std::nullopt);
    EXPECT_EQ(preferences.string("Number"), std::nullopt);
    EXPECT_TRUE(preferences.value("Text"));
    EXPECT_FALSE(preferences.value("Missing"));
}

TEST_F(PreferencesTest, ValuesSurviveWithTheirTypes)
{
    {
        // The inner block ends this store's life, so the one opened next can know the values only
        // from the file.
        Preferences preferences(file());
        preferences.setValue("Flag", plist::Value(false));
        preferences.setValue("Number", plist::Value(std::int64_t(-7)));
        preferences.setValue("Text", plist::Value("1"));
        preferences.setValue("Gone", plist::Value("x"));
        preferences.remove("Gone");
    }
    Preferences reopened(file());
    EXPECT_TRUE(reopened.loadError().isEmpty());
    EXPECT_EQ(reopened.boolean("Flag"), false);
    EXPECT_EQ(reopened.integer("Number"), -7);
    EXPECT_EQ(reopened.string("Text"), "1");
    // The text "1" must not turn into a number or a flag on its way through the file.
    EXPECT_EQ(reopened.boolean("Text"), std::nullopt);
    EXPECT_FALSE(reopened.value("Gone"));

    QFile stored(file());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // A binary list would read back just as well; only the raw bytes show that XML was chosen.
    EXPECT_TRUE(stored.readAll().startsWith("<?xml"));
}

TEST_F(PreferencesTest, ChangeSignalFollowsRealChangesOnly)
{
    Preferences preferences(file());
    QSignalSpy spy(&preferences, &Preferences::changed);
    preferences.setValue("Color Scheme", plist::Value("dark"));
    preferences.setValue("Color Scheme", plist::Value("dark"));
    preferences.remove("Missing");
    preferences.remove("Color Scheme");
    // Four calls give two signals: setting the same value again and removing an absent key change
    // nothing. Asserted because the lines below index into the spy.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), "Color Scheme");
    EXPECT_EQ(spy.at(1).at(0).toString(), "Color Scheme");
}

TEST_F(PreferencesTest, DamagedFileStartsEmptyAndIsReplaced)
{
    // The first sample breaks off in the middle of a key. The second is well formed, but its root
    // is a string where the store needs a dictionary.
    for (const QByteArray &damaged : {QByteArray("<plist><dict><key>A"), QByteArray("<plist><string>x</string></plist>")}) {
        QDir().mkpath(dir.filePath("config"));
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(damaged);
        out.close();

        Preferences preferences(file());
        EXPECT_FALSE(preferences.loadError().isEmpty());
        EXPECT_FALSE(preferences.value("A"));
        ASSERT_TRUE(preferences.setValue("A", plist::Value(true)));
        EXPECT_EQ(Preferences(file()).boolean("A"), true);
    }
}

TEST_F(PreferencesTest, SaveFailureIsReportedAndTheValueStillHolds)
{
    // A regular file where the folder should be stops the save even for a user with full rights,
    // which permission bits would not.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Preferences preferences(dir.filePath("blocker/Preferences.plist"));
    QString error;
    EXPECT_FALSE(preferences.setValue("A", plist::Value(true), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(preferences.boolean("A"), true);
}

TEST_F(PreferencesTest, ValueThatCannotBeStoredIsRefused)
{
    plist::Value deep = plist::Value(plist::Array{});
    // Each pass wraps the value in one more array, which takes it past the depth a property list
    // may have.
    for (int level = 0; level < plist::kMaxDepth + 10; ++level) {
        plist::Array wrapper;
        wrapper.push_back(std::move(deep));
        deep = plist::Value(std::move(wrapper));
    }
    Preferences preferences(file());
    QString error;
    EXPECT_FALSE(preferences.setValue("Deep", deep, &error));
    EXPECT_FALSE(error.isEmpty());
    // Unlike after a failed save, the value is not kept in memory either: held there, it would
    // make later saves of the whole store fail.
    EXPECT_FALSE(preferences.value("Deep"));
    // The store keeps working.
    EXPECT_TRUE(preferences.setValue("A", plist::Value(true)));
}

TEST_F(PreferencesTest, SharedStoreLivesInTheConfigurationFolder)
{
    EXPECT_TRUE(Preferences::sharedFilePath().endsWith("/Preferences.plist"));
    EXPECT_EQ(Preferences::shared().filePath(), Preferences::sharedFilePath());
    EXPECT_EQ(&Preferences::shared(), &Preferences::shared());
}
