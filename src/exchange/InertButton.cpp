#include "exchange/InertButton.h"

#include "canvas/state/WindowContext.h"

#include <QCoreApplication>

namespace corvantis {

InertButton::InertButton(WindowContext &context, const QString &title, bool needsDocument, QObject *parent)
    : ActionButton(context, title, QString(), QString(), parent)
{
    setDisabled(needsDocument && !context.documentModel());
}

TextImportButton::TextImportButton(WindowContext &context, QObject *parent)
    : InertButton(context,
                  //: Menu/Toolbar: Action to import text formatted files.
                  QCoreApplication::translate("TextImportButton", "Text..."), false, parent)
{
}

OPMLImportButton::OPMLImportButton(WindowContext &context, QObject *parent)
    : InertButton(context,
                  //: Menu/Toolbar: Action to import OPML files.
                  QCoreApplication::translate("OPMLImportButton", "OPML..."), false, parent)
{
}

ImageExportButton::ImageExportButton(WindowContext &context, QObject *parent)
    : InertButton(context,
                  //: Menu/Toolbar: Action to export the selected topics as image.
                  QCoreApplication::translate("ImageExportButton", "Image..."), true, parent)
{
}

} // namespace corvantis
