#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Print...": shows or hides the print layer by flipping the window's
// activity flag. Always enabled.
class PrintButton : public ActionButton
{
    Q_OBJECT
public:
    explicit PrintButton(WindowContext &context, QObject *parent = nullptr);

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
