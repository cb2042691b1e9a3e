/*
 * Registers the exchange buttons of a window, passing the same context to each. The text and OPML
 * export entries only flip a window flag, which an ExportController on that context answers with
 * its save question. The copy entries build their data directly from the selection, and the image
 * export and both import entries do nothing when performed.
 */
#include "exchange/ExchangeCommands.h"

#include "canvas/state/WindowActions.h"
#include "exchange/CopyImageButton.h"
#include "exchange/CopyTextButton.h"
#include "exchange/ImageExportButton.h"
#include "exchange/OPMLExportButton.h"
#include "exchange/OPMLImportButton.h"
#include "exchange/PrintButton.h"
#include "exchange/TextExportButton.h"
#include "exchange/TextImportButton.h"

namespace corvantis {

void addExchangeCommands(WindowActions &actions, WindowContext &context)
{
    actions.addButton<TextExportButton>(QStringLiteral("TextExportButton"), context);
    actions.addButton<OPMLExportButton>(QStringLiteral("OPMLExportButton"), context);
    actions.addButton<TextImportButton>(QStringLiteral("TextImportButton"), context);
    actions.addButton<OPMLImportButton>(QStringLiteral("OPMLImportButton"), context);
    actions.addButton<ImageExportButton>(QStringLiteral("ImageExportButton"), context);
    actions.addButton<PrintButton>(QStringLiteral("PrintButton"), context);
    actions.addButton<CopyTextButton>(QStringLiteral("CopyTextButton"), context);
    actions.addButton<CopyImageButton>(QStringLiteral("CopyImageButton"), context);
}

} // namespace corvantis
