#include "themes/picker/ThemeOptions.h"

#include "platform/BundleInfo.h"

#include <QCoreApplication>

namespace corvantis {

namespace {

void appendThemes(QList<ThemeOption> &options, const QList<Theme> &themes)
{
    for (const Theme &theme : themes)
        options.append({theme.label.value_or(QString()), theme.identifier().value_or(QString()), false});
}

} // namespace

QList<ThemeOption> themeOptions(const QList<Theme> &userThemes, const QList<Theme> &applicationThemes)
{
    QList<ThemeOption> options;
    if (!userThemes.isEmpty()) {
        //: Menu/Toolbar: Section title for the user themes.
        options.append({QCoreApplication::translate("SettingsDefaultThemeView", "My Themes"), QString(), true});
        appendThemes(options, userThemes);
        //: Menu/Toolbar: Section title for the application themes. E.g. 'Corvantis Themes'
        options.append(
            {QCoreApplication::translate("SettingsDefaultThemeView", "%1 Themes").arg(appName()), QString(), true});
    }
    appendThemes(options, applicationThemes);
    return options;
}

} // namespace corvantis
