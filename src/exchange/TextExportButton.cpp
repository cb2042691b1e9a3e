/*
 * Passes the text export flag and a translated title to the base class and adds no behaviour of
 * its own.
 */
#include "exchange/TextExportButton.h"

#include <QCoreApplication>

namespace corvantis {

TextExportButton::TextExportButton(WindowContext &context, QObject *parent)
    : ExportFlagButton(context, WindowContext::Flag::IsExportAsTextPresented,
                       //: Menu/Toolbar: Title.
                       QCoreApplication::translate("TextExportButton", "Text..."), parent)
{
}

} // namespace corvantis
