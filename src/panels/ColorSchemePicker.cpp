/*
 * Builds a page of three checkable rows, each carrying the text it stands for as a dynamic
 * property. A click writes that text to the preferences and then rereads it, while a change of the
 * same key made elsewhere arrives through the preferences' signal and ends in the same refresh.
 * The check marks therefore come from the store and not from the click.
 */
#include "panels/ColorSchemePicker.h"

#include "panels/SettingsRow.h"
#include "platform/ApplicationSettings.h"
#include "platform/BundleInfo.h"
#include "platform/Preferences.h"
#include "platform/widgets/ScaledMetric.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace corvantis {

namespace {

constexpr auto kChoice = "colorScheme";

} // namespace

ColorSchemePicker::ColorSchemePicker(Preferences &preferences, QWidget *parent)
    : QWidget(parent),
      m_preferences(preferences),
      //: Menu/Toolbar: Action to select the system appearance.
      m_system(new SettingsRow(QCoreApplication::translate("ColorSchemePicker", "System"), QIcon(),
                               SettingsRow::Accessory::checkmark)),
      //: Menu/Toolbar: Action to select the light appearance.
      m_light(new SettingsRow(QCoreApplication::translate("ColorSchemePicker", "Light"), QIcon(),
                              SettingsRow::Accessory::checkmark)),
      //: Menu/Toolbar: Action to select the dark appearance.
      m_dark(new SettingsRow(QCoreApplication::translate("ColorSchemePicker", "Dark"), QIcon(),
                             SettingsRow::Accessory::checkmark))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(scaledSize(20)));
    //: Section/Footer: Description of how the system appearance works.
    const QString footer =
        QCoreApplication::translate("ColorSchemePicker", "Match %1 to the system-wide appearance.").arg(appName());
    layout->addWidget(makeSettingsSection({m_system}, footer, this));
    layout->addWidget(makeSettingsSection({m_light, m_dark}, QString(), this));
    // The sections keep their natural height; the page's spare room stays below.
    layout->addStretch(1);

    const std::pair<SettingsRow *, QString> choices[] = {
        {m_system, QString()}, {m_light, QStringLiteral("light")}, {m_dark, QStringLiteral("dark")}};
    for (const auto &[row, value] : choices) {
        row->setProperty(kChoice, value);
        // `value = value` makes an ordinary copy, since a structured binding cannot be captured
        // portably before C++20, and the copy outlives the local array.
        connect(row, &QAbstractButton::clicked, this, [this, value = value] {
            ApplicationSettings::write(ApplicationSettings::colorScheme, value, m_preferences);
            // Sets the marks from the store again, whatever the click did to the button's own
            // check state.
            showStoredValue();
        });
    }
    connect(&preferences, &Preferences::changed, this, [this](const QString &key) {
        if (key == ApplicationSettings::colorScheme.key)
            showStoredValue();
    });
    // The signal reports later changes only, so the first marks need this call. It must follow the
    // loop, which sets the properties compared.
    showStoredValue();
}

void ColorSchemePicker::showStoredValue()
{
    const QString stored = ApplicationSettings::read(ApplicationSettings::colorScheme, m_preferences);
    // The comparison is exact: a stored "Light" with a capital matches no row.
    for (SettingsRow *row : {m_system, m_light, m_dark})
        row->setChecked(row->property(kChoice).toString() == stored);
}

} // namespace corvantis
