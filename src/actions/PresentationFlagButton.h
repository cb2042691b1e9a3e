#pragma once

#include "canvas/state/ActionButton.h"
#include "canvas/state/WindowContext.h"

namespace corvantis {

// A command that shows or hides one of the window's editors by flipping the
// window's flag for it; the window and the canvas show the editor while the
// flag is set.
class PresentationFlagButton : public ActionButton
{
    Q_OBJECT
public:
    WindowContext::Flag flag() const { return m_flag; }

protected:
    PresentationFlagButton(WindowContext &context, WindowContext::Flag flag, const QString &title,
                           const QString &symbolName, const QString &helpText, QObject *parent);

    void perform(WindowContext &context) override;

private:
    WindowContext::Flag m_flag;
};

} // namespace corvantis
