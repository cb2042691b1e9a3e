#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// Chooses the tab the inspector shows (0 Style, 1 Document) without
// showing or hiding it. Disabled without a document and while its tab is
// the chosen one; any other stored index leaves it enabled.
class InspectorTabButton : public ActionButton
{
    Q_OBJECT
protected:
    InspectorTabButton(WindowContext &context, int tabIndex, const QString &title, const QString &helpText,
                       QObject *parent);

    void perform(WindowContext &context) override;
    // Choosing a tab leaves the document alone.
    bool endsLabelEditingFirst() const override { return false; }

private:
    void update();

    const int m_tabIndex;
};

// The inspector's Style tab.
class StyleInspectorButton : public InspectorTabButton
{
    Q_OBJECT
public:
    explicit StyleInspectorButton(WindowContext &context, QObject *parent = nullptr);
};

// The inspector's Document tab.
class DocumentInspectorButton : public InspectorTabButton
{
    Q_OBJECT
public:
    explicit DocumentInspectorButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
