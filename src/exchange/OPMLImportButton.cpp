#include "exchange/OPMLImportButton.h"

#include <QCoreApplication>

namespace corvantis {

OPMLImportButton::OPMLImportButton(WindowContext &context, QObject *parent)
    : InertButton(context,
                  //: Menu/Toolbar: Action to import OPML files.
                  QCoreApplication::translate("OPMLImportButton", "OPML..."), false, parent)
{
}

} // namespace corvantis
