#pragma once

#include <QUrl>

namespace corvantis {

// Links come from documents, which may come from anyone: only web and mail
// addresses are handed to the desktop, never files, scripts or other
// schemes that would start a program.
bool isSafeToOpen(const QUrl &url);

// Opens the address with the desktop's handler when it is safe to (of a mail
// link, only the address); returns whether it was handed on.
bool openUrlSafely(const QUrl &url);

} // namespace corvantis
