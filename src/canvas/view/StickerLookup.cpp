/*
 * Turns a sticker's name into its resource path, or an empty text when the name or resource is no
 * good.
 */
#include "canvas/view/StickerLookup.h"

#include <QFile>
#include <QRegularExpression>

namespace corvantis {

QString stickerPath(const QString &name)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9._-]+$"));
    // The pattern allows dots, so ".." needs its own check.
    if (name.contains(QStringLiteral("..")) || !plainName.match(name).hasMatch())
        return {};
    const QString path = QStringLiteral(":/stickers/%1.svg").arg(name);
    return QFile::exists(path) ? path : QString();
}

} // namespace corvantis
