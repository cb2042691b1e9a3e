#include "exchange/ExportFlagButton.h"

#include "document/DocumentModel.h"

#include <QCoreApplication>

namespace corvantis {

ExportFlagButton::ExportFlagButton(WindowContext &context, WindowContext::Flag flag, const QString &title,
                                   QObject *parent)
    : ActionButton(context, title, QString(), QString(), parent), m_flag(flag)
{
    connect(&context, &WindowContext::flagChanged, this, &ExportFlagButton::updateDisabled);
    if (DocumentModel *model = context.documentModel())
        connect(model, &DocumentModel::documentChanged, this, &ExportFlagButton::updateDisabled);
    updateDisabled();
}

void ExportFlagButton::perform(WindowContext &context)
{
    context.setFlag(m_flag, !context.flag(m_flag));
}

void ExportFlagButton::updateDisabled()
{
    WindowContext *window = context();
    DocumentModel *model = window ? window->documentModel() : nullptr;
    if (!model) {
        setDisabled(true);
        return;
    }
    const Document &document = model->document();
    const bool emptyList = document.contents && document.contents->topics && document.contents->topics->isEmpty();
    setDisabled(emptyList || window->flag(m_flag));
}

TextExportButton::TextExportButton(WindowContext &context, QObject *parent)
    : ExportFlagButton(context, WindowContext::Flag::IsExportAsTextPresented,
                       //: Menu/Toolbar: Title.
                       QCoreApplication::translate("TextExportButton", "Text..."), parent)
{
}

OPMLExportButton::OPMLExportButton(WindowContext &context, QObject *parent)
    : ExportFlagButton(context, WindowContext::Flag::IsExportAsOPMLPresented,
                       //: Menu/Toolbar: Title.
                       QCoreApplication::translate("OPMLExportButton", "OPML..."), parent)
{
}

} // namespace corvantis
