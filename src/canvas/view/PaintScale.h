#pragma once

class QPainter;

namespace corvantis {

// How many device pixels one unit of the painted item covers: the world
// transform's scale times the device's pixel ratio, so that the detail a
// paint leaves out for a small size on screen is judged in the pixels a
// person sees, on a high-density screen as in a small preview picture.
double devicePixelsPerUnit(const QPainter &painter);

} // namespace corvantis
