/*
 * Each button stands for one inspector tab, known by an index fixed at construction, and its
 * action writes that index into the window context. The context's tab-index signal leads back to
 * update(), which disables the button whose tab is already chosen. The two subclasses add only an
 * index and their texts.
 */
#include "commands/InspectorTabButton.h"

#include <QCoreApplication>

namespace corvantis {

InspectorTabButton::InspectorTabButton(WindowContext &context, int tabIndex, const QString &title,
                                       const QString &helpText, QObject *parent)
    : ActionButton(context, title, QString(), helpText, parent), m_tabIndex(tabIndex)
{
    connect(&context, &WindowContext::inspectorSelectedTabIndexChanged, this, &InspectorTabButton::update);
    // The signal reports later changes only, so the starting state is worked out here.
    update();
}

void InspectorTabButton::update()
{
    const WindowContext *window = context();
    // A missing window counts like a missing document. With index 1 stored, the button for 1 is
    // disabled and the one for 0 stays enabled.
    setDisabled(!window || !window->documentModel() || window->inspectorSelectedTabIndex() == m_tabIndex);
}

void InspectorTabButton::perform(WindowContext &context)
{
    context.setInspectorSelectedTabIndex(m_tabIndex);
}

StyleInspectorButton::StyleInspectorButton(WindowContext &context, QObject *parent)
    : InspectorTabButton(context, 0,
                         //: Menu/Toolbar: Action to show the style inspector.
                         QCoreApplication::translate("StyleInspectorButton", "Style"),
                         //: Menu/Toolbar: Help.
                         QCoreApplication::translate("StyleInspectorButton", "Style."), parent)
{
}

DocumentInspectorButton::DocumentInspectorButton(WindowContext &context, QObject *parent)
    : InspectorTabButton(context, 1,
                         //: Menu/Toolbar: Action to show the document inspector.
                         QCoreApplication::translate("DocumentInspectorButton", "Document"),
                         //: Menu/Toolbar: Help.
                         QCoreApplication::translate("DocumentInspectorButton", "Document."), parent)
{
}

} // namespace corvantis
