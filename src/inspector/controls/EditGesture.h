#pragma once

#include <QtGlobal>

namespace corvantis {

// One continuous user gesture on a control (a held stepper button, one open
// colour dialog): every value it produces carries the same number, so that
// its writes can become one undo step. Never 0.
quint64 nextEditGesture();

} // namespace corvantis
