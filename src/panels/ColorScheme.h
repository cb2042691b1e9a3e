#pragma once

#include <QObject>
#include <QPalette>
#include <QString>

namespace corvantis {

class Preferences;

// The appearance the stored "Color Scheme" text asks for: the empty text
// follows the system, exactly "light" is light, and anything else is dark.
enum class ColorSchemeStyle { system, light, dark };

ColorSchemeStyle colorSchemeStyle(const QString &stored);

QPalette lightPalette();
QPalette darkPalette();

// Gives every window and dialog of the application the palette of the
// stored text. The system palette is the one the application had before the
// first call.
void applyColorScheme(const QString &stored);

// Keeps the application in the appearance of the preferences: applies it
// when made and again at every change of the stored text. Each document
// window holds one; they all apply the same value.
class ColorSchemeViewModifier : public QObject
{
    Q_OBJECT
public:
    ColorSchemeViewModifier(Preferences &preferences, QObject *parent);
};

} // namespace corvantis
