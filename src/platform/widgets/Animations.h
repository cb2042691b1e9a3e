#pragma once

namespace corvantis::Animations {

// Whether views animate their changes. Off, every change shows at once,
// which tests and screenshots rely on. Starts on, unless the environment
// variable CORVANTIS_NO_ANIMATIONS is set.
bool enabled();
void setEnabled(bool enabled);

} // namespace corvantis::Animations
