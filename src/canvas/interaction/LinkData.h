#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace corvantis {

// A topic's link is stored as the encoded text of its address.

// The link a typed text stands for, as stored bytes; nothing for an empty
// text, a text that is no valid address, a file address or a local path.
// A text without a scheme is taken as a web address ("example.com/page"
// becomes "https://example.com/page") and gives nothing unless it has a host.
std::optional<QByteArray> linkData(const QString &text);

// The address stored bytes stand for; nothing for bytes that are not the
// encoded text of a valid address (links written by other programs, for
// instance).
std::optional<QUrl> linkUrl(const QByteArray &data);

// The text the link editor shows for stored bytes: the address in full, or
// the empty text when there is none or it cannot be read.
QString linkText(const std::optional<QByteArray> &data);

} // namespace corvantis
