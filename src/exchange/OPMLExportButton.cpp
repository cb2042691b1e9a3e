/*
 * Ties the OPML export entry to its window flag; the base class does the flipping and the
 * enabling.
 */
#include "exchange/OPMLExportButton.h"

#include <QCoreApplication>

namespace corvantis {

OPMLExportButton::OPMLExportButton(WindowContext &context, QObject *parent)
    : ExportFlagButton(context, WindowContext::Flag::IsExportAsOPMLPresented,
                       //: Menu/Toolbar: Title.
                       QCoreApplication::translate("OPMLExportButton", "OPML..."), parent)
{
}

} // namespace corvantis
