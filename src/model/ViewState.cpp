/*
 * Stores the canvas zoom and scroll position as a two-key dictionary, reads them back and hashes
 * them, using the same field helpers and keys in both directions.
 */
#include "model/ViewState.h"

#include "model/FieldCodec.h"

namespace corvantis {

namespace {
namespace keys {
const QString zoomScale = QStringLiteral("Zoom Scale");
const QString scrollPosition = QStringLiteral("Scroll Position");
} // namespace keys
} // namespace

plist::Value ViewState::toPlist() const
{
    using fields::writeField;
    plist::Dictionary dict;
    writeField(dict, keys::zoomScale, zoomScale);
    writeField(dict, keys::scrollPosition, scrollPosition);
    return plist::Value(std::move(dict));
}

std::optional<ViewState> ViewState::fromPlist(const plist::Value &value)
{
    using fields::readField;
    const plist::Dictionary *dict = value.asDictionary();
    if (!dict)
        return std::nullopt;
    ViewState viewState;
    // One failed field rejects the whole view state, and the scroll position is not tried once the
    // zoom has failed, so no half-read state gets out.
    if (!readField(*dict, keys::zoomScale, viewState.zoomScale)
        || !readField(*dict, keys::scrollPosition, viewState.scrollPosition))
        return std::nullopt;
    return viewState;
}

std::size_t qHash(const ViewState &viewState, std::size_t seed)
{
    return fields::FieldHasher(seed).add(viewState.zoomScale).add(viewState.scrollPosition).result();
}

} // namespace corvantis
