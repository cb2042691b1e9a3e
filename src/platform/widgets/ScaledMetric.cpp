#include "platform/widgets/ScaledMetric.h"

#include <cmath>

namespace corvantis {

namespace {

double &factor()
{
    static double value = 1.0;
    return value;
}

} // namespace

double scaledSize(double base)
{
    return base * factor();
}

double textSizeFactor()
{
    return factor();
}

void setTextSizeFactor(double value)
{
    // A factor that would make every scaled length vanish or explode is refused.
    if (std::isfinite(value) && value > 0)
        factor() = value;
}

} // namespace corvantis
