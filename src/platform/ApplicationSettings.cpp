/*
 * Gives typed access to stored settings and turns the build's address texts into checked URLs. The
 * read overloads fall back to the setting's own default, and the write overloads wrap the value
 * for the property list and hand back the store's result. Page addresses go through pageAddress
 * and then address, while the social and review addresses go straight to address, so they share
 * one test of validity.
 */
#include "platform/ApplicationSettings.h"

#include "BuildInfo.h"
#include "platform/BundleInfo.h"

namespace corvantis::ApplicationSettings {

namespace {

// Requires a scheme and a host besides strict syntax: "help/start" parses as a relative URL but
// has no scheme, and "mailto:someone" has no host, so both give nothing.
std::optional<QUrl> address(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

// A page below the site root; absent when the root is no valid address.
std::optional<QUrl> pageAddress(const QString &path)
{
    QString root = QString::fromUtf8(build::kWebsiteURL);
    // Trailing slashes go first, since the paths bring their own: a root ending in "//" still
    // yields a single slash before "support".
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    if (!address(root))
        return std::nullopt;
    return address(root + path);
}

} // namespace

QString read(const ApplicationSettingsValue<QString> &setting, const Preferences &preferences)
{
    return preferences.string(setting.key).value_or(setting.defaultValue);
}

bool read(const ApplicationSettingsValue<bool> &setting, const Preferences &preferences)
{
    // value_or tests presence, not truth, so a stored false wins over a default of true.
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
    // The static is initialised once, even with several threads calling, and the returned
    // reference stays valid until the program's statics are destroyed.
    static const std::optional<QUrl> url = pageAddress(QString());
    return url;
}

const std::optional<QUrl> &supportURL()
{
    static const std::optional<QUrl> url = pageAddress(QStringLiteral("/support"));
    return url;
}

const std::optional<QUrl> &privacyURL()
{
    static const std::optional<QUrl> url = pageAddress(QStringLiteral("/privacy"));
    return url;
}

const std::optional<QUrl> &termsURL()
{
    static const std::optional<QUrl> url = pageAddress(QStringLiteral("/terms"));
    return url;
}

const std::optional<QUrl> &newsletterURL()
{
    static const std::optional<QUrl> url = pageAddress(QStringLiteral("/newsletter"));
    return url;
}

const std::optional<QUrl> &socialURL()
{
    static const std::optional<QUrl> url = address(QString::fromUtf8(build::kSocialURL));
    return url;
}

std::optional<QUrl> reviewURL(const std::optional<QString> &bundleIdentifier, const QString &page,
                              const QString &proPage)
{
    // A missing identifier counts as not pro and selects `page`.
    const bool pro = bundleIdentifier && bundleIdentifier->endsWith(QLatin1String(".pro"));
    return address(pro ? proPage : page);
}

std::optional<QUrl> reviewURL(const std::optional<QString> &bundleIdentifier)
{
    return reviewURL(bundleIdentifier, QString::fromUtf8(build::kReviewURL), QString::fromUtf8(build::kProReviewURL));
}

std::optional<QUrl> reviewURL()
{
    // The identifier ends with the application name after a dot, so a build named "pro" selects
    // the pro page.
    return reviewURL(BundleInfo::main().identifier);
}

} // namespace corvantis::ApplicationSettings
