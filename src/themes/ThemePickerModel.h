#pragma once

#include "model/Theme.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace corvantis {

// The state of one open theme picker: the built-in and the user's themes as
// last loaded, and the identifiers of the selected theme, the one awaiting
// the delete confirmation and the one being renamed. The identifiers are
// plain text: they outlive a reload and may name a theme in neither list.
// For the rename, an absent identifier and the empty text both mean none.
class ThemePickerModel : public QObject
{
    Q_OBJECT
public:
    explicit ThemePickerModel(QObject *parent = nullptr) : QObject(parent) {}

    const QList<Theme> &applicationThemes() const { return m_applicationThemes; }
    const QList<Theme> &userThemes() const { return m_userThemes; }
    void setThemeLists(const QList<Theme> &userThemes, const QList<Theme> &applicationThemes);
    // Drops the first user theme with the identifier; no reload.
    void removeUserTheme(const std::optional<QString> &identifier);

    const std::optional<QString> &themeIdentifierForSelection() const { return m_selection; }
    const std::optional<QString> &themeIdentifierForDeletion() const { return m_deletion; }
    const std::optional<QString> &themeIdentifierForEditation() const { return m_editation; }
    // Selecting another theme ends a rename under way.
    void setThemeIdentifierForSelection(const std::optional<QString> &identifier);
    void setThemeIdentifierForDeletion(const std::optional<QString> &identifier);
    void setThemeIdentifierForEditation(const std::optional<QString> &identifier);

    // A non-empty rename identifier.
    bool isRenaming() const;
    // "Choose" is refused for the empty selection and during a rename; an
    // absent selection does not refuse it.
    bool isChooseEnabled() const;

    // The first theme of that list with the identifier.
    std::optional<Theme> userTheme(const QString &identifier) const;
    std::optional<Theme> applicationTheme(const QString &identifier) const;
    // The theme of each identifier, the user's list searched first.
    std::optional<Theme> themeForSelection() const { return themeFor(m_selection); }
    std::optional<Theme> themeForDeletion() const { return themeFor(m_deletion); }
    std::optional<Theme> themeForEditation() const { return themeFor(m_editation); }

signals:
    void themeListsChanged();
    void themeIdentifierForSelectionChanged();
    void themeIdentifierForEditationChanged();

private:
    std::optional<Theme> themeFor(const std::optional<QString> &identifier) const;

    QList<Theme> m_applicationThemes;
    QList<Theme> m_userThemes;
    std::optional<QString> m_selection;
    std::optional<QString> m_deletion;
    std::optional<QString> m_editation;
};

} // namespace corvantis
