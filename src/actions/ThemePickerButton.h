#pragma once

#include "actions/PresentationFlagButton.h"

namespace corvantis {

// "Change Theme...": opens the window's theme picker. Disabled while the
// picker is open, so it cannot close it.
class ThemePickerButton : public PresentationFlagButton
{
    Q_OBJECT
public:
    ThemePickerButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
