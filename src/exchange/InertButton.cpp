/*
 * Builds a button whose enabled state is decided once, on construction, from its need for a
 * document.
 */
#include "exchange/InertButton.h"

#include "canvas/state/WindowContext.h"

namespace corvantis {

InertButton::InertButton(WindowContext &context, const QString &title, bool needsDocument, QObject *parent)
    : ActionButton(context, title, QString(), QString(), parent)
{
    setDisabled(needsDocument && !context.documentModel());
}

} // namespace corvantis
