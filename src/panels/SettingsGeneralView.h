#pragma once

#include "model/Theme.h"

#include <QList>
#include <QWidget>

class QComboBox;

namespace corvantis {

class ColorSchemePicker;
class Preferences;
class ThemeListLoader;

// A general settings pane, 640 wide: the appearance choice, and a drop-down
// of every installed theme from which the theme of new documents is picked
// (with the headings "My Themes" and "<name> Themes" when the user has
// themes of their own). The theme lists are read each time the pane shows;
// a stored theme that is no longer installed shows no choice. No window
// offers the pane: the settings window reaches both settings by its pages.
class SettingsGeneralView : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsGeneralView(Preferences &preferences, QWidget *parent = nullptr);

    QComboBox *themeChoice() const { return m_themes; }
    ColorSchemePicker *appearance() const { return m_appearance; }
    bool isLoading() const;

signals:
    void themesLoaded();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setThemes(const QList<Theme> &userThemes, const QList<Theme> &applicationThemes);
    void showStoredTheme();

    Preferences &m_preferences;
    ColorSchemePicker *m_appearance;
    QComboBox *m_themes;
    ThemeListLoader *m_loader;
};

} // namespace corvantis
