/*
 * Adds a rule to the panel toggle: the command is enabled only while the canvas holds items. Each
 * change of the item count queues a fresh check.
 */
#include "commands/SearchButton.h"

#include "canvas/state/Canvas.h"

#include <QCoreApplication>

namespace corvantis {

SearchButton::SearchButton(WindowContext &context, QObject *parent)
    : PanelToggleButton(
        context, WindowContext::Flag::IsSearchPresented,
        //: Menu/Toolbar: Action to present the search dialog.
        [](bool) { return QCoreApplication::translate("SearchButton", "Search"); }, QStringLiteral("magnifyingglass"),
        //: Menu/Toolbar: Help.
        QCoreApplication::translate("SearchButton", "Show or hide search."), parent)
{
    // Overrides the enabled state the base constructor may have set, until the first queued check
    // has run.
    setDisabled(true);
    if (Canvas *canvas = context.canvas())
        connect(canvas, &Canvas::numberOfItemsChanged, this, &SearchButton::countChanged);
    countChanged();
}

void SearchButton::countChanged()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Looked up when the queued call runs, since the context or canvas may have changed
            // since it was posted.
            const Canvas *canvas = context() ? context()->canvas() : nullptr;
            setDisabled(!canvas || canvas->items().isEmpty());
        },
        Qt::QueuedConnection);
}

} // namespace corvantis
