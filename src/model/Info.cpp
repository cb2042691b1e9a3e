#include "model/Info.h"

#include "model/FieldCodec.h"

namespace corvantis {

namespace {
namespace keys {
const QString documentVersion = QStringLiteral("Document Version");
} // namespace keys
} // namespace

plist::Value Info::toPlist() const
{
    plist::Dictionary dict;
    fields::writeField(dict, keys::documentVersion, documentVersion);
    return plist::Value(std::move(dict));
}

// The version must be a whole number; a real that holds one is taken.
std::optional<Info> Info::fromPlist(const plist::Value &value)
{
    const plist::Dictionary *dict = value.asDictionary();
    if (!dict)
        return std::nullopt;
    Info info;
    if (!fields::readField(*dict, keys::documentVersion, info.documentVersion))
        return std::nullopt;
    return info;
}

std::size_t qHash(const Info &info, std::size_t seed) { return fields::FieldHasher(seed).add(info.documentVersion).result(); }

} // namespace corvantis
