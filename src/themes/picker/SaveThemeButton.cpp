/*
 * Takes a theme out of the document's contents and its current theme, hands it to the shared theme
 * controller and deals with the outcome in a callback. The callback records the error first, then
 * sets the window's picker flag, opens an alert on failure and emits saved last, so a slot on
 * saved can already read error().
 */
#include "themes/picker/SaveThemeButton.h"

#include "canvas/state/WindowContext.h"
#include "themes/ThemeApplication.h"
#include "themes/ThemeController.h"
#include "themes/picker/ThemeAlert.h"

#include <QCoreApplication>

namespace corvantis {

SaveThemeButton::SaveThemeButton(WindowContext &context, QWidget *window, QObject *parent)
    //: Menu/Toolbar: Action to save the theme to the theme picker.
    : ActionButton(context, QCoreApplication::translate("SaveThemeButton", "Save Theme..."),
                   QStringLiteral("paintbrush.pointed"), QString(), parent),
      m_window(window)
{
    setDisabled(context.documentModel() == nullptr);
}

void SaveThemeButton::perform(WindowContext &context)
{
    DocumentModel *model = context.documentModel();
    if (!model)
        return;
    const Document &document = model->document();
    const Theme theme = extractTheme(document.contents, document.theme);
    // Held weakly, so a callback that runs after the window context is gone skips the flag but
    // still records and reports the error.
    QPointer<WindowContext> target(&context);
    ThemeController::shared().saveTheme(theme, this, [this, target](const Theme &,
                                                                    const std::optional<ThemeStoreError> &error) {
        m_error = error;
        if (target)
            target->setFlag(WindowContext::Flag::IsThemePickerPresented, !error);
        if (error) {
            //: Alert: Action to dismiss the error alert.
            openErrorAlert(m_window, error->description, QCoreApplication::translate("SaveThemeButton", "OK"));
        }
        emit saved();
    });
}

} // namespace corvantis
