/*
 * Converts UTF-8 to QString, looking short texts up in a bounded table first; a full table still
 * answers lookups but takes no more entries.
 */
#include "platform/plist/SharedTexts.h"

namespace corvantis::plist {

QString SharedTexts::text(std::string_view utf8)
{
    if (utf8.size() > kMaxSharedLength)
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    const QByteArray bytes = QByteArray::fromRawData(utf8.data(), qsizetype(utf8.size()));
    const auto known = m_texts.constFind(bytes);
    if (known != m_texts.cend())
        return *known;
    QString text = QString::fromUtf8(bytes);
    // The key needs its own copy, because `bytes` only borrows the caller's buffer.
    if (m_texts.size() < kMaxShared)
        m_texts.insert(QByteArray(bytes.constData(), bytes.size()), text);
    return text;
}

} // namespace corvantis::plist
