#pragma once

#include "platform/Preferences.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>

namespace corvantis {

// A stored setting: its key in the preferences and the value that a reader
// uses when nothing, or a value of another type, is stored there.
template <typename T>
struct ApplicationSettingsValue
{
    const QString key;
    const T defaultValue;
};

// Every value the program keeps outside its documents, and the outside
// addresses that its information buttons open. No default is registered with
// the preferences: every reader supplies the setting's default itself.
namespace ApplicationSettings {

inline const ApplicationSettingsValue<QString> defaultThemeIdentifier{
    QStringLiteral("Default Theme Identifier"), QStringLiteral("8DE74DE9-60CA-446A-A029-5D73577F9A36")};
// "" follows the system; the others are "light" and "dark".
inline const ApplicationSettingsValue<QString> colorScheme{QStringLiteral("Color Scheme"), QString()};
inline const ApplicationSettingsValue<QString> lastApplicationVersionPromptedForReleaseNotes{
    QStringLiteral("Last Application Version Prompted For Release Notes"), QString()};

// Panel state of a document window: a new window starts from these, and every
// change in a window is written back, so the next window opens as the last
// changed one was left.
inline const ApplicationSettingsValue<bool> isSearchPresented{QStringLiteral("Is Search Presented"), false};
inline const ApplicationSettingsValue<bool> isOutlinePresented{QStringLiteral("Is Outline Presented"), false};
inline const ApplicationSettingsValue<bool> isInspectorPresented{QStringLiteral("Is Inspector Presented"), false};
inline const ApplicationSettingsValue<std::int64_t> inspectorSelectedTabIndex{
    QStringLiteral("Inspector Selected Tab Index"), 0};

// The stored value, or the default when nothing or another type is stored.
// Nothing is repaired in the store.
QString read(const ApplicationSettingsValue<QString> &setting, const Preferences &preferences = Preferences::shared());
bool read(const ApplicationSettingsValue<bool> &setting, const Preferences &preferences = Preferences::shared());
std::int64_t read(const ApplicationSettingsValue<std::int64_t> &setting,
                  const Preferences &preferences = Preferences::shared());

bool write(const ApplicationSettingsValue<QString> &setting, const QString &value,
           Preferences &preferences = Preferences::shared());
bool write(const ApplicationSettingsValue<bool> &setting, bool value, Preferences &preferences = Preferences::shared());
bool write(const ApplicationSettingsValue<std::int64_t> &setting, std::int64_t value,
           Preferences &preferences = Preferences::shared());

// The product's web pages, below the site root set in the build; each is
// absent when the build sets no valid address. Built once, on first read.
const std::optional<QUrl> &websiteURL();
const std::optional<QUrl> &supportURL();
const std::optional<QUrl> &privacyURL();
const std::optional<QUrl> &termsURL();
const std::optional<QUrl> &newsletterURL();
// The product's page on a social network, as the build sets it.
const std::optional<QUrl> &socialURL();

// The store's review page of the edition that `bundleIdentifier` names:
// `proPage` when it ends with ".pro" (case-sensitive), else `page`; absent
// when that text is no valid address.
std::optional<QUrl> reviewURL(const std::optional<QString> &bundleIdentifier, const QString &page,
                              const QString &proPage);
// The same with the build's two review pages, composed anew at every call.
std::optional<QUrl> reviewURL(const std::optional<QString> &bundleIdentifier);
std::optional<QUrl> reviewURL();

} // namespace ApplicationSettings

} // namespace corvantis
