/*
 * Passes what the chooser returns to a ThemeImporter and shows the refusals it reports through its
 * finished signal.
 */
#include "themes/picker/ImportThemeButton.h"

#include "themes/picker/ThemeAlert.h"

#include <QCoreApplication>

namespace corvantis {

ImportThemeButton::ImportThemeButton(WindowContext &context, QWidget *window, QObject *parent)
    //: Menu/Toolbar: Action to choose and import the selected theme.
    : ActionButton(context, QCoreApplication::translate("ImportThemeButton", "Import Theme..."),
                   QStringLiteral("square.and.arrow.down"), QString(), parent),
      m_window(window),
      m_importer(new ThemeImporter(this))
{
    setDisabled(false);
    connect(m_importer, &ThemeImporter::finished, this, [this](const QList<Theme> &, const QStringList &refusals) {
        // Several refusals share one alert, separated by blank lines. `m_window` reads as null
        // once the window is destroyed.
        if (!refusals.isEmpty())
            openErrorAlert(m_window, refusals.join(QStringLiteral("\n\n")));
    });
}

void ImportThemeButton::perform(WindowContext &)
{
    // Without a chooser the action does nothing.
    if (m_chooser)
        m_importer->importUrls(m_chooser(m_window));
}

} // namespace corvantis
