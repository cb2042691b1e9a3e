/*
 * Hands out rising numbers, starting at 1, from one counter shared by all callers.
 */
#include "inspector/controls/EditGesture.h"

namespace corvantis {

quint64 nextEditGesture()
{
    static quint64 last = 0;
    return ++last;
}

} // namespace corvantis
