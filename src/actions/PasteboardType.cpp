/*
 * Composes the clipboard type names from the build's prefix and a fixed suffix.
 */
#include "actions/PasteboardType.h"

#include "BuildInfo.h"

namespace corvantis::PasteboardType {

namespace {

QString typeWithSuffix(const char *suffix) { return QString::fromUtf8(build::kTypePrefix) + QLatin1String(suffix); }

} // namespace

QString topics() { return typeWithSuffix(".topics"); }
QString topicImages() { return typeWithSuffix(".topics.images"); }
QString topicstyle() { return typeWithSuffix(".topicstyle"); }
QString stickerpicker() { return typeWithSuffix(".stickerpicker"); }

// Expects a full type, so format(topics()) gives "application/x-", then the prefix, then
// ".topics".
QString format(const QString &type) { return QStringLiteral("application/x-") + type; }

} // namespace corvantis::PasteboardType
