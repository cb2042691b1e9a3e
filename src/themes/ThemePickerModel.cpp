/*
 * Keeps a picker's theme lists and identifiers and signals changes to them. Themes are looked up
 * by identifier on each call, so replacing the lists needs no repair of the identifiers; one
 * without a match simply gives no theme.
 */
#include "themes/ThemePickerModel.h"

namespace corvantis {

namespace {

// Canonically equivalent texts name the same theme.
bool sameIdentifier(const std::optional<QString> &a, const std::optional<QString> &b)
{
    // Two absent identifiers match, so looking up an absent one finds the first theme that has
    // none. Absent and empty do not match.
    if (!a || !b)
        return !a && !b;
    // "é" as U+00E9 equals "e" followed by U+0301; identical texts skip the normalising.
    return *a == *b || a->normalized(QString::NormalizationForm_C) == b->normalized(QString::NormalizationForm_C);
}

std::optional<Theme> firstWith(const QList<Theme> &themes, const std::optional<QString> &identifier)
{
    for (const Theme &theme : themes) {
        if (sameIdentifier(theme.identifier(), identifier))
            return theme;
    }
    return std::nullopt;
}

} // namespace

void ThemePickerModel::setThemeLists(const QList<Theme> &userThemes, const QList<Theme> &applicationThemes)
{
    m_userThemes = userThemes;
    m_applicationThemes = applicationThemes;
    emit themeListsChanged();
}

void ThemePickerModel::removeUserTheme(const std::optional<QString> &identifier)
{
    for (qsizetype i = 0; i < m_userThemes.size(); ++i) {
        if (sameIdentifier(m_userThemes.at(i).identifier(), identifier)) {
            m_userThemes.removeAt(i);
            emit themeListsChanged();
            return;
        }
    }
}

void ThemePickerModel::setThemeIdentifierForSelection(const std::optional<QString> &identifier)
{
    // Compares exactly, unlike the lookups: another spelling of an equivalent identifier counts as
    // a new selection.
    if (m_selection == identifier)
        return;
    m_selection = identifier;
    emit themeIdentifierForSelectionChanged();
    // Runs after the selection signal, so directly connected slots still see the old rename. An
    // absent rename becomes the empty text here, which also emits a change.
    setThemeIdentifierForEditation(QString());
}

void ThemePickerModel::setThemeIdentifierForDeletion(const std::optional<QString> &identifier)
{
    // Changes silently; there is no signal for the deletion identifier.
    m_deletion = identifier;
}

void ThemePickerModel::setThemeIdentifierForEditation(const std::optional<QString> &identifier)
{
    if (m_editation == identifier)
        return;
    m_editation = identifier;
    emit themeIdentifierForEditationChanged();
}

bool ThemePickerModel::isRenaming() const
{
    return m_editation && !m_editation->isEmpty();
}

bool ThemePickerModel::isChooseEnabled() const
{
    return !(m_selection && m_selection->isEmpty()) && !isRenaming();
}

std::optional<Theme> ThemePickerModel::userTheme(const QString &identifier) const
{
    return firstWith(m_userThemes, identifier);
}

std::optional<Theme> ThemePickerModel::applicationTheme(const QString &identifier) const
{
    return firstWith(m_applicationThemes, identifier);
}

std::optional<Theme> ThemePickerModel::themeFor(const std::optional<QString> &identifier) const
{
    if (std::optional<Theme> theme = firstWith(m_userThemes, identifier))
        return theme;
    return firstWith(m_applicationThemes, identifier);
}

} // namespace corvantis
