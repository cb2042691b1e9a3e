#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// Shows or hides the settings sheet by flipping the window's settings flag.
// Enabled only while the window can present the sheet.
class SettingsButton : public ActionButton
{
    Q_OBJECT
public:
    explicit SettingsButton(WindowContext &context, QObject *parent = nullptr);

    void setCanPresent(bool canPresent) { setDisabled(!canPresent); }

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
