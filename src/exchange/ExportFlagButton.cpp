/*
 * Offers an export by flipping one window flag, and keeps the button's enabled state in step with
 * it. perform only changes the flag; the signal for that change leads back to updateDisabled,
 * which works out the state afresh from the model and the flag.
 */
#include "exchange/ExportFlagButton.h"

#include "document/DocumentModel.h"

namespace corvantis {

ExportFlagButton::ExportFlagButton(WindowContext &context, WindowContext::Flag flag, const QString &title,
                                   QObject *parent)
    : ActionButton(context, title, QString(), QString(), parent), m_flag(flag)
{
    connect(&context, &WindowContext::flagChanged, this, &ExportFlagButton::updateDisabled);
    if (DocumentModel *model = context.documentModel())
        connect(model, &DocumentModel::documentChanged, this, &ExportFlagButton::updateDisabled);
    // The signals tell only of later changes, so the starting state is worked out here.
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

} // namespace corvantis
