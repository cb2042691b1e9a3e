/*
 * Sorts a window size into compact or regular per direction and decides from that and the open
 * panels whether the action bar shows.
 */
#include "window/SizeClasses.h"

namespace corvantis {

namespace {

constexpr int kRegularMinimumWidth = 700;
constexpr int kRegularMinimumHeight = 500;

} // namespace

SizeClasses sizeClassesOf(const QSize &size)
{
    // The limits themselves are regular: 700 by 499 gives regular width and compact height.
    return SizeClasses{size.width() < kRegularMinimumWidth ? SizeClass::compact : SizeClass::regular,
                       size.height() < kRegularMinimumHeight ? SizeClass::compact : SizeClass::regular};
}

bool isActionBarShown(const SizeClasses &classes, bool isInspectorPresented, bool isSearchPresented)
{
    // An unset class differs from regular, so it is treated like compact here.
    if (classes.horizontal == SizeClass::regular && classes.vertical == SizeClass::regular)
        return true;
    return !isInspectorPresented && !isSearchPresented;
}

} // namespace corvantis
