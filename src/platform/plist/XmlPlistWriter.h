#pragma once

#include "platform/plist/PlistValue.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace corvantis::plist {

// Writes a value as an XML property list straight from the value tree, one
// element to a line and without indentation: indenting by depth would make
// a deep map's text many times larger than what it holds. Reals have 17
// significant digits. Null when the value cannot be written (see
// plist::write); `tooLarge` then says whether it was for its size.
std::optional<QByteArray> writeXmlPlist(const Value &value, bool *tooLarge = nullptr);

// Writes an XML property list piece by piece, for a caller that walks its
// own records rather than building the whole value tree first (a large map's
// tree costs several times its text). The text is the one writeXmlPlist
// makes of the same tree, with the same limits. Once a piece cannot be
// written (too deep, too large, a dictionary with too many keys, a value that
// cannot be stored) every later call fails too, and so does finish().
class XmlPlistStream
{
public:
    XmlPlistStream();

    bool beginDictionary();
    // A key of the innermost open dictionary; its value follows.
    bool key(const QString &key);
    // Writes the entries of a dictionary into the innermost open one, as a
    // whole dictionary's entries are written.
    bool entries(const Dictionary &dictionary);
    bool endDictionary();
    bool beginArray();
    bool endArray();
    bool value(const Value &value);

    // The whole text, or null once anything failed; `tooLarge` then says
    // whether it was for its size.
    std::optional<QByteArray> finish(bool *tooLarge = nullptr);

private:
    enum class Container { Dictionary, Array };
    struct Open
    {
        Container container;
        // Nothing inside yet: the opening tag waits, since an empty
        // container is written as one tag.
        bool empty = true;
        qsizetype keys = 0;
    };

    bool writable();
    bool fail();
    bool begin(Container container);
    bool end(Container container);
    // Writes the innermost container's opening tag once something goes in.
    void enterContent();

    void writeInteger(std::int64_t integer);
    void writeReal(double real);
    bool writeDate(Date date);
    void writeData(const QByteArray &bytes);
    void writeText(const char *open, const QString &text, const char *close);

    QByteArray m_out;
    std::string m_utf8;
    std::vector<Open> m_open;
    bool m_failed = false;
};

} // namespace corvantis::plist
