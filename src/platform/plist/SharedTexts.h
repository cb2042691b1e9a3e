#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <string_view>

namespace corvantis::plist {

// Texts that repeat across one property list (keys, colours, names of
// kinds) are converted once while it is read and then shared, which saves
// time and memory on large documents. Long texts are mostly unique and are
// not kept; the table is bounded so that a hostile list cannot grow it
// without end.
class SharedTexts
{
public:
    QString text(std::string_view utf8);

private:
    // Identifiers (36 characters) are unique and left out.
    static constexpr std::size_t kMaxSharedLength = 32;
    static constexpr qsizetype kMaxShared = 8192;

    QHash<QByteArray, QString> m_texts;
};

} // namespace corvantis::plist
