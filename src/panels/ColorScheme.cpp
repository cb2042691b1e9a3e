/*
 * Turns the stored colour scheme setting into the application's palette and keeps the two in step.
 * The setting's text is mapped to a scheme, and the scheme selects either a palette built here or
 * the one saved from before the first change. The modifier object applies the setting once when
 * constructed, then again whenever the preferences report a change to that key.
 */
#include "panels/ColorScheme.h"

#include "platform/ApplicationSettings.h"
#include "platform/Preferences.h"

#include <QApplication>

#include <optional>

namespace corvantis {

namespace {

QPalette makePalette(const QColor &window, const QColor &base, const QColor &alternate, const QColor &text,
                     const QColor &button, const QColor &mid, const QColor &placeholder)
{
    QPalette palette;
    const QColor accent(0x0a, 0x84, 0xff);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        // Disabled text takes the placeholder colour. Tooltip text below uses the plain text
        // colour instead, so it keeps full contrast in the disabled group too.
        const QColor shown = disabled ? placeholder : text;
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, shown);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, alternate);
        palette.setColor(group, QPalette::Text, shown);
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::ButtonText, shown);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::ToolTipBase, base);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, placeholder);
        palette.setColor(group, QPalette::Highlight, disabled ? mid : accent);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Link, accent);
        // The bevel shades are derived from the button colour by percentage. For the dark palette
        // the brightest channel, 0x3c or 60, becomes about 78 at 130 and 40 at 150 darker; the
        // light palette's 0xee would pass 255 and is capped.
        palette.setColor(group, QPalette::Light, button.lighter(130));
        palette.setColor(group, QPalette::Midlight, button.lighter(115));
        palette.setColor(group, QPalette::Mid, mid);
        palette.setColor(group, QPalette::Dark, button.darker(150));
        palette.setColor(group, QPalette::Shadow, Qt::black);
    }
    return palette;
}

// The palette the application started with, taken before the first change.
const QPalette &systemPalette()
{
    static const QPalette palette = QApplication::palette();
    return palette;
}

} // namespace

ColorSchemeStyle colorSchemeStyle(const QString &stored)
{
    // Other than empty text, anything that is not exactly "light" means dark, so "Light" with a
    // capital gives dark as well.
    if (stored.isEmpty())
        return ColorSchemeStyle::system;
    return stored == QLatin1String("light") ? ColorSchemeStyle::light : ColorSchemeStyle::dark;
}

QPalette lightPalette()
{
    return makePalette(QColor(0xf2, 0xf2, 0xf7), Qt::white, QColor(0xf7, 0xf7, 0xfa), Qt::black,
                       QColor(0xe9, 0xe9, 0xee), QColor(0xc6, 0xc6, 0xc8), QColor(0x8a, 0x8a, 0x8e));
}

QPalette darkPalette()
{
    return makePalette(QColor(0x1c, 0x1c, 0x1e), QColor(0x2c, 0x2c, 0x2e), QColor(0x32, 0x32, 0x35), Qt::white,
                       QColor(0x3a, 0x3a, 0x3c), QColor(0x54, 0x54, 0x58), QColor(0x98, 0x98, 0x9f));
}

void applyColorScheme(const QString &stored)
{
    // Must come before the switch, even when the scheme is light or dark: the first call captures
    // the current palette, and after a setPalette it would capture ours instead.
    const QPalette &system = systemPalette();
    switch (colorSchemeStyle(stored)) {
    case ColorSchemeStyle::system:
        QApplication::setPalette(system);
        break;
    case ColorSchemeStyle::light:
        QApplication::setPalette(lightPalette());
        break;
    case ColorSchemeStyle::dark:
        QApplication::setPalette(darkPalette());
        break;
    }
}

ColorSchemeViewModifier::ColorSchemeViewModifier(Preferences &preferences, QObject *parent) : QObject(parent)
{
    applyColorScheme(ApplicationSettings::read(ApplicationSettings::colorScheme, preferences));
    // The lambda reads the setting again on a change and ignores other keys. With this object as
    // context, the connection ends when either it or the preferences is destroyed, so the captured
    // reference is not used afterwards.
    connect(&preferences, &Preferences::changed, this, [&preferences](const QString &key) {
        if (key == ApplicationSettings::colorScheme.key)
            applyColorScheme(ApplicationSettings::read(ApplicationSettings::colorScheme, preferences));
    });
}

} // namespace corvantis
