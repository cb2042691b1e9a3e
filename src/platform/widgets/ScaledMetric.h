#pragma once

namespace corvantis {

// Lengths that grow and shrink with the user's text size, given by their
// size at the default text size. The factor is 1 at the default text size.
double scaledSize(double base);

double textSizeFactor();
void setTextSizeFactor(double factor);

} // namespace corvantis
