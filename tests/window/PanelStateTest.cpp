/*
 * Tests how the state of a window's panels is read from stored preferences and written back when
 * it changes. The parameterised suite stores one value under four keys at once and checks what
 * readPanelState() makes of it. The last test follows the whole path: the state is read, applied
 * to a window context and then mirrored, so later changes of the context reach the store. Each
 * test has its own preferences, so no value carries over.
 */
#include "window/WindowTestSupport.h"

#include "canvas/state/Canvas.h"
#include "document/DocumentModel.h"
#include "platform/ApplicationSettings.h"
#include "window/PanelState.h"
#include "canvas/state/WindowContext.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using testing::TemporaryPreferences;

struct StoredValueCase
{
    // Also used as the name of the test case, so it has to be unique within the table and made of
    // letters and digits.
    const char *what;
    plist::Value stored;
    bool flag;
    int tabIndex;
};

class PanelStateSeeding : public ::testing::TestWithParam<StoredValueCase>
{
};

// Every key takes the same stored value; flags and the tab index read it by
// their own rules.
TEST_P(PanelStateSeeding, ReadsOnlyValuesOfTheirKind)
{
    const StoredValueCase &c = GetParam();
    TemporaryPreferences store;
    // Three flags and the index share the value, so one case shows both readings of it.
    for (const QString &key : {ApplicationSettings::isSearchPresented.key, ApplicationSettings::isOutlinePresented.key,
                               ApplicationSettings::isInspectorPresented.key,
                               ApplicationSettings::inspectorSelectedTabIndex.key})
        store.preferences->setValue(key, c.stored);

    const PanelState state = readPanelState(*store.preferences);
    EXPECT_EQ(state.isSearchPresented, c.flag);
    EXPECT_EQ(state.isOutlinePresented, c.flag);
    EXPECT_EQ(state.isInspectorPresented, c.flag);
    EXPECT_EQ(state.inspectorSelectedTabIndex, c.tabIndex);
}

// A flag is true only for true, 1 and 1.0; other numbers such as 2 or -1 leave it false. The index
// takes whole numbers, so 3.0 gives 3 and true gives 1, but 2.5 has a fraction and 1 << 40 does
// not fit into 32 bits, so both give 0. Its range is not checked here: -1 comes back as -1. Text
// is not interpreted, so "YES" gives false and 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PanelStateSeeding,
    ::testing::Values(StoredValueCase{"true", plist::Value(true), true, 1},
                      StoredValueCase{"false", plist::Value(false), false, 0},
                      StoredValueCase{"text", plist::Value("YES"), false, 0},
                      StoredValueCase{"date", plist::Value(plist::Date{1000}), false, 0},
                      StoredValueCase{"zero", plist::Value(0), false, 0},
                      StoredValueCase{"one", plist::Value(1), true, 1},
                      StoredValueCase{"two", plist::Value(2), false, 2},
                      StoredValueCase{"minusOne", plist::Value(-1), false, -1},
                      StoredValueCase{"realOne", plist::Value(1.0), true, 1},
                      StoredValueCase{"realThree", plist::Value(3.0), false, 3},
                      StoredValueCase{"fraction", plist::Value(2.5), false, 0},
                      StoredValueCase{"tooLarge", plist::Value(std::int64_t(1) << 40), false, 0},
                      StoredValueCase{"data", plist::Value(QByteArray("\x01")), false, 0},
                      StoredValueCase{"array", plist::Value(plist::Array{plist::Value(true)}), false, 0}),
    [](const auto &info) { return std::string(info.param.what); });

TEST(PanelState, NothingStoredGivesClosedPanelsAndTheFirstTab)
{
    TemporaryPreferences store;
    EXPECT_EQ(readPanelState(*store.preferences), PanelState());
}

TEST(PanelState, MirrorsEachChangeAndNothingElse)
{
    TemporaryPreferences store;
    Preferences &preferences = *store.preferences;
    // A value of another kind stays as it is until the window changes the flag.
    preferences.setValue(ApplicationSettings::isSearchPresented.key, plist::Value("YES"));

    DocumentModel model(Document::makeNew());
    Canvas canvas;
    WindowContext context(&model, &canvas);
    // The state is applied before mirroring begins. "YES" is read as false, and if that starting
    // state were written back, the stored text would be lost.
    applyPanelState(context, readPanelState(preferences));
    mirrorPanelState(context, preferences);
    EXPECT_EQ(preferences.string(ApplicationSettings::isSearchPresented.key), QStringLiteral("YES"));
    // An absent value differs from a stored false: the key stays absent until its flag changes.
    EXPECT_FALSE(preferences.value(ApplicationSettings::isInspectorPresented.key));

    context.setFlag(WindowContext::Flag::IsInspectorPresented, true);
    context.setFlag(WindowContext::Flag::IsOutlinePresented, true);
    context.setInspectorSelectedTabIndex(2);
    // Flags that are not panel state are not kept.
    context.setFlag(WindowContext::Flag::IsSettingsPresented, true);
    EXPECT_EQ(preferences.boolean(ApplicationSettings::isInspectorPresented.key), true);
    EXPECT_EQ(preferences.boolean(ApplicationSettings::isOutlinePresented.key), true);
    EXPECT_EQ(preferences.integer(ApplicationSettings::inspectorSelectedTabIndex.key), 2);
    EXPECT_FALSE(preferences.value(QStringLiteral("Is Settings Presented")));

    // Search started out as false, so it is switched on first to make switching it off a real
    // change. The second step leaves false where "YES" stood.
    context.setFlag(WindowContext::Flag::IsSearchPresented, true);
    context.setFlag(WindowContext::Flag::IsSearchPresented, false);
    EXPECT_EQ(preferences.boolean(ApplicationSettings::isSearchPresented.key), false);
}

} // namespace
} // namespace corvantis
