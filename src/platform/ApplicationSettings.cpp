#include "platform/ApplicationSettings.h"

#include "platform/BundleInfo.h"

namespace corvantis::ApplicationSettings {

namespace {

// Where the information buttons lead.
constexpr const char *kWebsiteHost = "corvantis.org";
constexpr const char *kSocialHost = "mastodon.social";
constexpr const char *kSocialAccount = "corvantis";
constexpr const char *kStoreHost = "apps.corvantis.org";
constexpr const char *kStoreIdentifier = "1000000001";
constexpr const char *kProStoreIdentifier = "1000000002";

std::optional<QUrl> address(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

std::optional<QUrl> pageAddress(const QString &host, const QString &path)
{
    return address(QStringLiteral("https://") + host + path);
}

} // namespace

QString read(const ApplicationSettingsValue<QString> &setting, const Preferences &preferences)
{
    return preferences.string(setting.key).value_or(setting.defaultValue);
}

bool read(const ApplicationSettingsValue<bool> &setting, const Preferences &preferences)
{
    return preferences.boolean(setting.key).value_or(setting.defaultValue);
}

std::int64_t read(const ApplicationSettingsValue<std::int64_t> &setting, const Preferences &preferences)
{
    return preferences.integer(setting.key).value_or(setting.defaultValue);
}

bool write(const ApplicationSettingsValue<QString> &setting, const QString &value, Preferences &preferences)
{
    return preferences.setValue(setting.key, plist::Value(value));
}

bool write(const ApplicationSettingsValue<bool> &setting, bool value, Preferences &preferences)
{
    return preferences.setValue(setting.key, plist::Value(value));
}

bool write(const ApplicationSettingsValue<std::int64_t> &setting, std::int64_t value, Preferences &preferences)
{
    return preferences.setValue(setting.key, plist::Value(value));
}

const std::optional<QUrl> &websiteURL()
{
    static const std::optional<QUrl> url = pageAddress(QLatin1String(kWebsiteHost), QString());
    return url;
}

const std::optional<QUrl> &supportURL()
{
    static const std::optional<QUrl> url = pageAddress(QLatin1String(kWebsiteHost), QStringLiteral("/support"));
    return url;
}

const std::optional<QUrl> &privacyURL()
{
    static const std::optional<QUrl> url = pageAddress(QLatin1String(kWebsiteHost), QStringLiteral("/privacy"));
    return url;
}

const std::optional<QUrl> &termsURL()
{
    static const std::optional<QUrl> url = pageAddress(QLatin1String(kWebsiteHost), QStringLiteral("/terms"));
    return url;
}

const std::optional<QUrl> &newsletterURL()
{
    static const std::optional<QUrl> url = pageAddress(QLatin1String(kWebsiteHost), QStringLiteral("/newsletter"));
    return url;
}

const std::optional<QUrl> &twitterURL()
{
    static const std::optional<QUrl> url =
        pageAddress(QLatin1String(kSocialHost), QLatin1Char('/') + QLatin1String(kSocialAccount));
    return url;
}

std::optional<QUrl> appStoreReviewURL(const std::optional<QString> &bundleIdentifier)
{
    const bool pro = bundleIdentifier && bundleIdentifier->endsWith(QLatin1String(".pro"));
    return address(QStringLiteral("itms-apps://") + QLatin1String(kStoreHost) + QStringLiteral("/app/id")
                   + QLatin1String(pro ? kProStoreIdentifier : kStoreIdentifier)
                   + QStringLiteral("?action=write-review"));
}

std::optional<QUrl> appStoreReviewURL()
{
    return appStoreReviewURL(BundleInfo::main().identifier);
}

} // namespace corvantis::ApplicationSettings
