#pragma once

#include "document/Document.h"
#include "document/PackageFolder.h"
#include "model/PlistTestHelpers.h"
#include "platform/plist/Plist.h"

#include <QString>

#include <optional>

namespace corvantis::testing {

inline plist::Value point(double x, double y)
{
    return plist::Value(plist::Array{plist::Value(x), plist::Value(y)});
}

inline plist::Value rect(double x, double y, double width, double height)
{
    return plist::Value(plist::Array{point(x, y), point(width, height)});
}

inline QByteArray xml(const plist::Value &value)
{
    return plist::write(value, plist::Format::Xml).value_or(QByteArray());
}

inline QString fixturePath(const QString &name)
{
    return QStringLiteral(CORVANTIS_FIXTURES_DIR "/") + name;
}

// The bytes of a regular file of a package, or nothing.
inline std::optional<QByteArray> memberBytes(const PackageFolder &package, const QString &name)
{
    const PackageFile *file = package.file(name);
    return file ? file->read() : std::nullopt;
}

// A member of a package parsed as a property list (a `None` value when it is
// missing or does not parse).
inline plist::Value parsedMember(const PackageFolder &package, const QString &name)
{
    const std::optional<QByteArray> bytes = memberBytes(package, name);
    return bytes ? plist::read(*bytes).value_or(plist::Value()) : plist::Value();
}

// A package holding the four property-list members (each given as its
// top-level value, or left out when `None`), with no other member.
inline PackageFolder packageOf(const plist::Value &info, const plist::Value &viewState, const plist::Value &contents,
                               const plist::Value &theme)
{
    PackageFolder package;
    const std::pair<const char *, const plist::Value *> members[] = {
        {"Info.plist", &info}, {"ViewState.plist", &viewState}, {"Contents.plist", &contents}, {"Theme.plist", &theme}};
    for (const auto &[name, value] : members) {
        if (!value->isNone())
            package.insert(QString::fromUtf8(name), PackageFile(xml(*value)));
    }
    return package;
}

inline plist::Value versionInfo(std::int64_t version)
{
    return makeDictionary({{"Document Version", plist::Value(version)}});
}

// A package of the given format version around the given body, with an empty
// view state and a theme that names no stored theme.
inline PackageFolder packageWithContents(std::int64_t version, const plist::Value &contents)
{
    return packageOf(versionInfo(version), makeDictionary({}), contents, makeDictionary({}));
}

inline plist::Value contentsOf(plist::Array topics)
{
    return makeDictionary({{"Topics", plist::Value(std::move(topics))}});
}

} // namespace corvantis::testing
