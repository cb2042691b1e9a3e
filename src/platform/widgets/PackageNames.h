#pragma once

#include <QString>

namespace corvantis {

// Whether the path names a document package by its name: it ends in the
// document extension (whether or not anything is there).
bool hasPackageExtension(const QString &path);

// The path with the document extension added when it lacks it.
QString withPackageExtension(const QString &path);

} // namespace corvantis
