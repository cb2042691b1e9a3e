#include "exchange/ExchangeCommands.h"

#include "canvas/state/WindowActions.h"
#include "exchange/CopyAsButtons.h"
#include "exchange/ExportFlagButton.h"
#include "exchange/InertButton.h"
#include "exchange/PrintButton.h"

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
