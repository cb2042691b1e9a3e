#pragma once

#include "canvas/state/ActionButton.h"

#include <functional>

namespace corvantis {

// A command that shows or hides one panel of the window by flipping its
// flag; the panel slides in or out on its own. Disabled without a document.
// The title may follow the flag ("Show Inspector" / "Hide Inspector"); the
// menus never show it checked, the toolbar marks it while the flag is set.
class PanelToggleButton : public ActionButton
{
    Q_OBJECT
public:
    WindowContext::Flag flag() const { return m_flag; }

protected:
    using TitleRule = std::function<QString(bool presented)>;
    PanelToggleButton(WindowContext &context, WindowContext::Flag flag, TitleRule title, const QString &symbolName,
                      const QString &helpText, QObject *parent);

    void perform(WindowContext &context) override;
    // Showing a panel leaves the document alone.
    bool endsLabelEditingFirst() const override { return false; }

private:
    void flagChanged(WindowContext::Flag flag, bool presented);

    const WindowContext::Flag m_flag;
    TitleRule m_title;
};

} // namespace corvantis
