/*
 * Restyles a full copy of the document, so the model sees nothing until one setDocument call hands
 * over theme and topics together.
 */
#include "themes/picker/ChosenTheme.h"

#include "document/DocumentModel.h"
#include "themes/ThemeController.h"

#include <QCoreApplication>

namespace corvantis {

Document documentWithTheme(const Document &document, const Theme &theme, const NextThemeColor &nextColor)
{
    Document changed = document;
    changed.theme = theme;
    applyThemeToContents(changed.contents, theme, nextColor);
    return changed;
}

void applyChosenTheme(DocumentModel &model, const Theme &theme, ThemeController &store)
{
    // Colours drawn here move the store's shared index on, so applying one theme twice can colour
    // branches differently.
    const Document changed = documentWithTheme(model.document(), theme, [&store, &theme] { return store.nextColor(theme); });
    //: Undo menu: the change of the document's theme.
    model.setDocument(changed, QCoreApplication::translate("ThemePicker", "Change Theme"));
}

} // namespace corvantis
