#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvantis {

// A kind of file the program reads or writes, by its type identifier, and the
// file-name extension that files of that kind get.
struct ContentType
{
    QString identifier;
    QString preferredFilenameExtension;

    // A mind-map document: a package folder.
    static const ContentType &mindmapDocument();
    static const ContentType &mindmapTheme();
    static const ContentType &opml();
};

inline constexpr const char *kDocumentExtension = "corvantis";
inline constexpr const char *kThemeExtension = "corvantistheme";

// What the program says about itself. Any field can be missing; the readers
// below then give the empty text (or no image).
struct BundleInfo
{
    std::optional<QString> identifier;
    std::optional<QString> name;
    std::optional<QString> displayName;
    std::optional<QString> version;
    std::optional<QString> build;
    std::optional<QString> copyright;
    // Names of the icon images; the last one is the icon.
    std::optional<QStringList> iconFiles;
    // Where the icon images are, as "<name>.png".
    QString iconFolder;

    // The information of this build.
    static BundleInfo main();
};

QString appName(const BundleInfo &info = BundleInfo::main());
QString appDisplayName(const BundleInfo &info = BundleInfo::main());
QString appVersion(const BundleInfo &info = BundleInfo::main());
// The build text with every "M" and every "S" removed.
QString appBuild(const BundleInfo &info = BundleInfo::main());
// "<version> (<build>)", with either part empty when it is missing.
QString appVersionAndBuild(const BundleInfo &info = BundleInfo::main());
QString appCopyright(const BundleInfo &info = BundleInfo::main());
// A null image when there is no icon list, it is empty, or no image has the
// last name.
QImage appIconImage(const BundleInfo &info = BundleInfo::main());

} // namespace corvantis
