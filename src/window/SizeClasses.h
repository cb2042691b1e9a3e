#pragma once

#include <QSize>

#include <optional>

namespace corvantis {

// How much room a window offers in one direction.
enum class SizeClass { compact, regular };

struct SizeClasses
{
    std::optional<SizeClass> horizontal;
    std::optional<SizeClass> vertical;

    bool operator==(const SizeClasses &) const = default;
};

// Compact below 700 pixels of width, respectively 500 of height.
SizeClasses sizeClassesOf(const QSize &size);

// Whether the floating action bar shows: always when the window is regular
// in both directions, else only while neither the inspector nor the search
// panel is open (they would cover it).
bool isActionBarShown(const SizeClasses &classes, bool isInspectorPresented, bool isSearchPresented);

} // namespace corvantis
