#pragma once

#include <QString>

#include <optional>

namespace corvantis {

// Whether the path names a document package by its name: it ends in the
// document extension (whether or not anything is there).
bool hasPackageExtension(const QString &path);

// The path with the document extension added when it lacks it.
QString withPackageExtension(const QString &path);

// Whether the path leads, through any symbolic links, to a folder whose own
// name ends in the document extension.
bool isPackageFolder(const QString &path);

// The outermost package folder that holds the folder at `path` or is it, as
// a path without links; nothing when there is none.
std::optional<QString> enclosingPackage(const QString &path);

} // namespace corvantis
