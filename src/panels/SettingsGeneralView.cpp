/*
 * Lays out the appearance picker and a box for the default theme, and keeps the box in step with
 * the stored setting. Each showing starts a reload; the loader hands its lists to setThemes(),
 * which refills the box and lets showStoredTheme() choose the entry. A pick by the user goes the
 * other way, into the preferences, and a change reported for that key leads to showStoredTheme()
 * again. The stored identifier thus decides what is shown, not the box's previous index.
 */
#include "panels/SettingsGeneralView.h"

#include "panels/ColorSchemePicker.h"
#include "platform/ApplicationSettings.h"
#include "platform/Preferences.h"
#include "platform/widgets/ScaledMetric.h"
#include "themes/picker/ThemeListLoader.h"
#include "themes/picker/ThemeOptions.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace corvantis {

namespace {

constexpr int kWidth = 640;
constexpr int kTitleColumnWidth = 220;
constexpr int kControlColumnWidth = 220;

// The returned grid has no parent yet; the caller's addLayout() takes ownership. Each row is a
// grid of its own, so the controls line up only because every title has the same fixed width.
QGridLayout *makeRow(const QString &title, QWidget *control, QWidget *parent)
{
    auto *grid = new QGridLayout;
    auto *label = new QLabel(title, parent);
    label->setAlignment(Qt::AlignTrailing | Qt::AlignTop);
    label->setFixedWidth(kTitleColumnWidth);
    grid->addWidget(label, 0, 0, Qt::AlignTop);
    control->setMaximumWidth(kControlColumnWidth);
    grid->addWidget(control, 0, 1, Qt::AlignLeading | Qt::AlignTop);
    // An empty third column takes the spare width, which keeps the control next to its title.
    grid->setColumnMinimumWidth(2, 10);
    grid->setColumnStretch(2, 1);
    return grid;
}

} // namespace

SettingsGeneralView::SettingsGeneralView(Preferences &preferences, QWidget *parent)
    : QWidget(parent),
      m_preferences(preferences),
      m_appearance(new ColorSchemePicker(preferences, this)),
      m_themes(new QComboBox(this)),
      m_loader(new ThemeListLoader(
          [this](const QList<Theme> &user, const QList<Theme> &application) { setThemes(user, application); }, this))
{
    setFixedWidth(kWidth);
    auto *layout = new QVBoxLayout(this);
    const int padding = int(scaledSize(20));
    layout->setContentsMargins(padding, padding, padding, padding);
    //: Menu/Toolbar: Title for the color scheme area.
    layout->addLayout(makeRow(QCoreApplication::translate("SettingsGeneralView", "Appearance"), m_appearance, this));
    layout->addSpacing(4);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    layout->addWidget(divider);
    layout->addSpacing(4);
    //: Menu/Toolbar: Title for the default theme area.
    layout->addLayout(makeRow(QCoreApplication::translate("SettingsGeneralView", "Default Theme"), m_themes, this));
    layout->addStretch(1);

    // Only a pick of the user is stored, never an index set while filling.
    connect(m_themes, &QComboBox::activated, this, [this](int index) {
        // Headings are added without data, so they give an empty identifier here and nothing is
        // written.
        const QString identifier = m_themes->itemData(index).toString();
        if (!identifier.isEmpty())
            ApplicationSettings::write(ApplicationSettings::defaultThemeIdentifier, identifier, m_preferences);
    });
    connect(m_loader, &ThemeListLoader::finished, this, &SettingsGeneralView::themesLoaded);
    // Also catches changes made elsewhere. Setting the index in code does not emit activated, so
    // following the setting cannot write it back and start a loop.
    connect(&preferences, &Preferences::changed, this, [this](const QString &key) {
        if (key == ApplicationSettings::defaultThemeIdentifier.key)
            showStoredTheme();
    });
}

bool SettingsGeneralView::isLoading() const
{
    return m_loader->isLoading();
}

void SettingsGeneralView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Loading on every showing, not once in the constructor, picks up themes that changed while
    // the page was hidden.
    m_loader->reload();
}

void SettingsGeneralView::setThemes(const QList<Theme> &userThemes, const QList<Theme> &applicationThemes)
{
    m_themes->clear();
    // A combo box uses a QStandardItemModel unless given another, and its items can be disabled
    // one by one. That is what keeps a heading from being picked.
    auto *items = qobject_cast<QStandardItemModel *>(m_themes->model());
    for (const ThemeOption &option : themeOptions(userThemes, applicationThemes)) {
        if (option.isHeading) {
            m_themes->addItem(option.text);
            if (items)
                items->item(m_themes->count() - 1)->setEnabled(false);
        } else if (!option.identifier.isEmpty()) {
            // A theme without an identifier could only store the empty text.
            m_themes->addItem(option.text, option.identifier);
        }
    }
    // Clearing dropped the current index and the entries may have moved, so the choice is looked
    // up afresh from the preferences.
    showStoredTheme();
}

void SettingsGeneralView::showStoredTheme()
{
    const QString stored = ApplicationSettings::read(ApplicationSettings::defaultThemeIdentifier, m_preferences);
    // Index -1 leaves the box without a choice. findData() returns the same for an identifier that
    // is not listed, for instance before the first load, and the stored value stays as it is.
    m_themes->setCurrentIndex(stored.isEmpty() ? -1 : m_themes->findData(stored));
}

} // namespace corvantis
