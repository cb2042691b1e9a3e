/*
 * Shows the themes as rows of a tree and keeps a check mark on the one whose identifier is stored
 * in the preferences. Showing the page starts a load; the loader hands both lists to setThemes,
 * which rebuilds the rows and then the marks. A click or activation goes through choose, which
 * writes the identifier and marks again. The view keeps no copy of the choice: updateMarks reads
 * it from the preferences each time, so the stored value is the single source.
 */
#include "themes/picker/SettingsDefaultThemeView.h"

#include "canvas/state/WindowContext.h"
#include "inspector/controls/DismissButton.h"
#include "platform/ApplicationSettings.h"
#include "platform/Preferences.h"
#include "themes/picker/ThemeListLoader.h"
#include "themes/picker/ThemeOptions.h"

#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace corvantis {

namespace {

// Column 0 of a theme's row carries the identifier under this role; heading rows leave it unset.
constexpr int kIdentifierRole = Qt::UserRole;

// The selectable flag is what tells the two kinds of row apart later: updateMarks and choose skip
// items without it, so a heading never gets a check mark and cannot be picked.
QTreeWidgetItem *optionItem(const ThemeOption &option)
{
    auto *item = new QTreeWidgetItem(QStringList{option.text});
    if (option.isHeading) {
        item->setFlags(Qt::ItemIsEnabled);
        QFont font = item->font(0);
        font.setBold(true);
        item->setFont(0, font);
    } else {
        item->setData(0, kIdentifierRole, option.identifier);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    return item;
}

} // namespace

SettingsDefaultThemeView::SettingsDefaultThemeView(WindowContext *context, QWidget *parent)
    : SettingsDefaultThemeView(context, Preferences::shared(), parent)
{
}

// The preferences are held by reference and must outlive the view. No themes are read here; the
// list starts empty and is filled after the first show event.
SettingsDefaultThemeView::SettingsDefaultThemeView(WindowContext *context, Preferences &preferences, QWidget *parent)
    : QWidget(parent),
      m_context(context),
      m_preferences(preferences),
      m_list(new QTreeWidget(this)),
      m_toolbar(new QHBoxLayout),
      m_loader(new ThemeListLoader([this](const QList<Theme> &user, const QList<Theme> &application) {
          setThemes(user, application);
      }, this))
{
    auto *layout = new QVBoxLayout(this);
    //: Window/Sheet: Title.
    auto *title = new QLabel(QCoreApplication::translate("SettingsDefaultThemeView", "Default Theme"), this);
    title->setTextFormat(Qt::PlainText);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    m_toolbar->addStretch();
    m_toolbar->addWidget(title);
    m_toolbar->addStretch();
    // Closes the whole settings sheet, not only this page.
    QPointer<WindowContext> target(context);
    // The window is held weakly, so a click after it has gone does nothing.
    auto *dismiss = context ? new DismissButton([target] {
        if (target)
            target->setFlag(WindowContext::Flag::IsSettingsPresented, false);
    }, this)
                            : new DismissButton(this);
    m_toolbar->addWidget(dismiss);
    layout->addLayout(m_toolbar);

    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    // With selection off, no row is highlighted and the check mark alone shows the choice.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_list);
    // Only a user's pick is stored; rows set by code never are.
    connect(m_list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { choose(item); });
    // Activation also covers the keyboard. Where one click both clicks and activates, choose runs
    // twice and simply writes the same identifier again.
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { choose(item); });
    // The loader calls setThemes before it emits finished, so the rows are already rebuilt when
    // themesLoaded goes out.
    connect(m_loader, &ThemeListLoader::finished, this, &SettingsDefaultThemeView::themesLoaded);
    // Keeps the marks right when the setting is changed elsewhere through the same preferences;
    // other keys are ignored.
    connect(&m_preferences, &Preferences::changed, this, [this](const QString &key) {
        if (key == ApplicationSettings::defaultThemeIdentifier.key)
            updateMarks();
    });
    rebuildRows();
}

QString SettingsDefaultThemeView::defaultTheme() const
{
    return ApplicationSettings::read(ApplicationSettings::defaultThemeIdentifier, m_preferences);
}

bool SettingsDefaultThemeView::isLoading() const
{
    return m_loader->isLoading();
}

void SettingsDefaultThemeView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_loader->reload();
}

void SettingsDefaultThemeView::setThemes(const QList<Theme> &userThemes, const QList<Theme> &applicationThemes)
{
    m_userThemes = userThemes;
    m_applicationThemes = applicationThemes;
    rebuildRows();
}

void SettingsDefaultThemeView::rebuildRows()
{
    // Deletes the old items, so no item pointer may be kept across a rebuild.
    m_list->clear();
    // Themes go under the heading before them, or at the top without one.
    QTreeWidgetItem *heading = nullptr;
    for (const ThemeOption &option : themeOptions(m_userThemes, m_applicationThemes)) {
        QTreeWidgetItem *item = optionItem(option);
        if (option.isHeading)
            m_list->addTopLevelItem(heading = item);
        else if (heading)
            heading->addChild(item);
        else
            m_list->addTopLevelItem(item);
    }
    // Must follow the filling of the tree: the user cannot expand items here, so a heading left
    // closed would hide its themes.
    m_list->expandAll();
    updateMarks();
}

void SettingsDefaultThemeView::updateMarks()
{
    const QString chosen = defaultTheme();
    for (QTreeWidgetItemIterator it(m_list); *it; ++it) {
        QTreeWidgetItem *item = *it;
        if (!(item->flags() & Qt::ItemIsSelectable))
            continue;
        // Compares identifiers, not labels, so two themes of the same name stay distinct. If the
        // stored identifier is not in the lists, no row is marked.
        const bool marked = item->data(0, kIdentifierRole).toString() == chosen;
        item->setCheckState(0, marked ? Qt::Checked : Qt::Unchecked);
        // Only the mark shows; the box itself cannot be ticked by hand.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
}

void SettingsDefaultThemeView::choose(QTreeWidgetItem *item)
{
    if (!item || !(item->flags() & Qt::ItemIsSelectable))
        return;
    const QString identifier = item->data(0, kIdentifierRole).toString();
    // A theme without an identifier is listed with an empty one; picking it leaves the stored
    // choice as it was.
    if (identifier.isEmpty())
        return;
    ApplicationSettings::write(ApplicationSettings::defaultThemeIdentifier, identifier, m_preferences);
    updateMarks();
}

} // namespace corvantis
