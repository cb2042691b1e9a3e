#pragma once

#include "model/Geometry.h"
#include "platform/plist/PlistValue.h"

#include <optional>

namespace corvantis {

// How the document's canvas was last shown. Values are taken as stored,
// without range checks.
struct ViewState
{
    // 1 is actual size.
    std::optional<double> zoomScale;
    std::optional<Point> scrollPosition;

    plist::Value toPlist() const;
    static std::optional<ViewState> fromPlist(const plist::Value &value);

    bool operator==(const ViewState &) const = default;
};

std::size_t qHash(const ViewState &viewState, std::size_t seed = 0);

} // namespace corvantis
