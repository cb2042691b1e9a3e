#include "exchange/TextImportButton.h"

#include <QCoreApplication>

namespace corvantis {

TextImportButton::TextImportButton(WindowContext &context, QObject *parent)
    : InertButton(context,
                  //: Menu/Toolbar: Action to import text formatted files.
                  QCoreApplication::translate("TextImportButton", "Text..."), false, parent)
{
}

} // namespace corvantis
