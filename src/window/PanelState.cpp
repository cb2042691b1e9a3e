/*
 * Carries three panel flags and the inspector's tab index between the preferences and a window's
 * context. Reading turns each stored value into a flag or an index and falls back to the setting's
 * default when the value is absent or of an unusable kind. Applying passes the values to the
 * context's setters. Mirroring listens to the context's change signals and writes later changes
 * back under the same settings.
 */
#include "window/PanelState.h"

#include "platform/ApplicationSettings.h"
#include "platform/Preferences.h"
#include "canvas/state/WindowContext.h"

#include <QPointer>

#include <cmath>
#include <limits>
#include <optional>

namespace corvantis {

namespace {

// A stored number as a flag: Booleans, and numbers that are exactly 0 or 1.
std::optional<bool> storedFlag(const std::optional<plist::Value> &stored)
{
    if (!stored)
        return std::nullopt;
    if (const bool *flag = stored->asBoolean())
        return *flag;
    // Other integers, such as 2, fall through to the empty result, so the caller's default is used
    // instead of reading them as true.
    if (const std::int64_t *integer = stored->asInteger(); integer && (*integer == 0 || *integer == 1))
        return *integer == 1;
    if (const double *real = stored->asReal(); real && (*real == 0 || *real == 1))
        return *real == 1;
    return std::nullopt;
}

// A stored number as a tab index: whole numbers that an int holds.
std::optional<int> storedIndex(const std::optional<plist::Value> &stored)
{
    if (!stored)
        return std::nullopt;
    if (const bool *flag = stored->asBoolean())
        return *flag ? 1 : 0;
    double number = 0;
    // Integers too large for a double to hold exactly are far outside the int range, so the
    // rounding here cannot let a wrong index through.
    if (const std::int64_t *integer = stored->asInteger())
        number = double(*integer);
    else if (const double *real = stored->asReal())
        number = *real;
    else
        return std::nullopt;
    // These checks must precede the cast, since converting a double outside int's range is
    // undefined. NaN and infinities fail the first test, 2.5 the second and 3000000000 the upper
    // bound, while 3.0 passes and gives 3.
    if (!std::isfinite(number) || std::trunc(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

bool readFlag(const Preferences &preferences, const ApplicationSettingsValue<bool> &setting)
{
    return storedFlag(preferences.value(setting.key)).value_or(setting.defaultValue);
}

} // namespace

PanelState readPanelState(const Preferences &preferences)
{
    PanelState state;
    state.isSearchPresented = readFlag(preferences, ApplicationSettings::isSearchPresented);
    state.isOutlinePresented = readFlag(preferences, ApplicationSettings::isOutlinePresented);
    state.isInspectorPresented = readFlag(preferences, ApplicationSettings::isInspectorPresented);
    state.inspectorSelectedTabIndex = storedIndex(preferences.value(ApplicationSettings::inspectorSelectedTabIndex.key))
                                          .value_or(int(ApplicationSettings::inspectorSelectedTabIndex.defaultValue));
    return state;
}

void applyPanelState(WindowContext &context, const PanelState &state)
{
    context.setFlag(WindowContext::Flag::IsSearchPresented, state.isSearchPresented);
    context.setFlag(WindowContext::Flag::IsOutlinePresented, state.isOutlinePresented);
    context.setFlag(WindowContext::Flag::IsInspectorPresented, state.isInspectorPresented);
    context.setInspectorSelectedTabIndex(state.inspectorSelectedTabIndex);
}

// The context is the receiver of both connections, so they end with it; the guarded pointer covers
// preferences that are destroyed first. Nothing is written during the call itself, only when a
// signal arrives.
void mirrorPanelState(WindowContext &context, Preferences &preferences)
{
    QPointer<Preferences> store(&preferences);
    QObject::connect(&context, &WindowContext::flagChanged, &context, [store](WindowContext::Flag flag, bool value) {
        if (!store)
            return;
        switch (flag) {
        case WindowContext::Flag::IsSearchPresented:
            ApplicationSettings::write(ApplicationSettings::isSearchPresented, value, *store);
            break;
        case WindowContext::Flag::IsOutlinePresented:
            ApplicationSettings::write(ApplicationSettings::isOutlinePresented, value, *store);
            break;
        case WindowContext::Flag::IsInspectorPresented:
            ApplicationSettings::write(ApplicationSettings::isInspectorPresented, value, *store);
            break;
        // The context's other flags share this signal and are not stored here.
        default:
            break;
        }
    });
    QObject::connect(&context, &WindowContext::inspectorSelectedTabIndexChanged, &context, [store](int index) {
        if (store)
            ApplicationSettings::write(ApplicationSettings::inspectorSelectedTabIndex, std::int64_t(index), *store);
    });
}

} // namespace corvantis
