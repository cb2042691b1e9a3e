/*
 * Keeps one process-wide switch; the environment is read once, on first use, and only the
 * variable's presence counts.
 */
#include "platform/widgets/Animations.h"

#include <QtGlobal>

namespace corvantis::Animations {

namespace {

bool &flag()
{
    static bool enabled = !qEnvironmentVariableIsSet("CORVANTIS_NO_ANIMATIONS");
    return enabled;
}

} // namespace

bool enabled()
{
    return flag();
}

void setEnabled(bool enabled)
{
    flag() = enabled;
}

} // namespace corvantis::Animations
