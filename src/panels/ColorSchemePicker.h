#pragma once

#include <QWidget>

namespace corvantis {

class Preferences;
class SettingsRow;

// The appearance choice: "System" (with a note that it follows the
// system-wide appearance) apart from "Light" and "Dark". The row of the
// stored "Color Scheme" text shows the check mark, none for a text that is
// none of the three; a tap stores its value at once.
class ColorSchemePicker : public QWidget
{
    Q_OBJECT
public:
    explicit ColorSchemePicker(Preferences &preferences, QWidget *parent = nullptr);

    SettingsRow *systemRow() const { return m_system; }
    SettingsRow *lightRow() const { return m_light; }
    SettingsRow *darkRow() const { return m_dark; }

private:
    void showStoredValue();

    Preferences &m_preferences;
    SettingsRow *m_system;
    SettingsRow *m_light;
    SettingsRow *m_dark;
};

} // namespace corvantis
