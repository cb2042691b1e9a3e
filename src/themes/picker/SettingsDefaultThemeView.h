#pragma once

#include "model/Theme.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QHBoxLayout;
class QTreeWidget;
class QTreeWidgetItem;

namespace corvantis {

class Preferences;
class ThemeListLoader;
class WindowContext;

// The settings page "Default Theme": every built-in and user theme, of which
// the user picks the one new documents get. The stored choice is marked (the
// default theme while nothing is stored); a pick is stored at once, and
// nothing is written otherwise. The lists are read again each time the page
// is shown. Its close button closes the whole settings sheet of the window.
class SettingsDefaultThemeView : public QWidget
{
    Q_OBJECT
public:
    // `context` is the window whose settings sheet holds the page; without
    // one the close button clears nothing.
    explicit SettingsDefaultThemeView(WindowContext *context, QWidget *parent = nullptr);
    SettingsDefaultThemeView(WindowContext *context, Preferences &preferences, QWidget *parent = nullptr);

    const QList<Theme> &applicationThemes() const { return m_applicationThemes; }
    const QList<Theme> &userThemes() const { return m_userThemes; }
    // The identifier shown as chosen.
    QString defaultTheme() const;
    // The list of rows, for the settings window's layout and tests.
    QTreeWidget *list() const { return m_list; }
    // True while a load runs (tests wait for it).
    bool isLoading() const;

signals:
    void themesLoaded();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setThemes(const QList<Theme> &userThemes, const QList<Theme> &applicationThemes);
    void rebuildRows();
    void updateMarks();
    void choose(QTreeWidgetItem *item);

    QPointer<WindowContext> m_context;
    Preferences &m_preferences;
    QList<Theme> m_applicationThemes;
    QList<Theme> m_userThemes;
    QTreeWidget *m_list;
    QHBoxLayout *m_toolbar;
    ThemeListLoader *m_loader;
};

} // namespace corvantis
