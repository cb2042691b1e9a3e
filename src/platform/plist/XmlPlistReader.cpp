#include "platform/plist/XmlPlistReader.h"

#include "platform/plist/DecodedCost.h"
#include "platform/plist/PlistWriting.h"
#include "platform/plist/SharedTexts.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis::plist {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Days from 1970-01-01 to the given day of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t year, int month, int day)
{
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// A date's text as "%Y-%m-%dT%H:%M:%SZ". As libplist reads it, what does
// not parse leaves the remaining fields zero (a day of 0
// is the last of the month before); the fields are taken linearly.
double dateSeconds(const std::string &text)
{
    std::tm fields{};
    strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
    const std::int64_t days = daysFromCivil(std::int64_t(fields.tm_year) + 1900, fields.tm_mon + 1, 1)
                            + fields.tm_mday - 1;
    const std::int64_t seconds =
        days * 86400 + std::int64_t(fields.tm_hour) * 3600 + fields.tm_min * 60 + fields.tm_sec;
    return double(seconds - kReferenceDateOffset);
}

// Base64 as property lists hold it: whitespace and other stray characters
// are skipped, an incomplete last group is dropped, and '=' stands for a
// missing six bits wherever it is.
QByteArray decodeBase64(std::string_view text)
{
    static constexpr signed char kPad = -2;
    const auto sextet = [](unsigned char c) -> int {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+')
            return 62;
        if (c == '/')
            return 63;
        return c == '=' ? kPad : -1;
    };
    QByteArray bytes;
    bytes.reserve(qsizetype(text.size() / 4 * 3 + 3));
    int group[4];
    int count = 0;
    for (const char c : text) {
        const int value = sextet(static_cast<unsigned char>(c));
        if (value == -1)
            continue;
        group[count++] = value;
        if (count < 4)
            continue;
        count = 0;
        if (group[0] >= 0 && group[1] >= 0)
            bytes.append(char((group[0] << 2) + (group[1] >> 4)));
        if (group[1] >= 0 && group[2] >= 0)
            bytes.append(char((group[1] << 4) + (group[2] >> 2)));
        if (group[2] >= 0 && group[3] >= 0)
            bytes.append(char((group[2] << 6) + group[3]));
    }
    bytes.squeeze();
    return bytes;
}

void appendUtf8(std::string &out, std::uint32_t code)
{
    if (code >= 0x10000) {
        out += char(0xF0 | ((code >> 18) & 0x07));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else if (code >= 0x800) {
        out += char(0xE0 | ((code >> 12) & 0x0F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else if (code >= 0x80) {
        out += char(0xC0 | ((code >> 6) & 0x1F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(code);
    }
}

// The code point of a character reference ("#65", "#x41"); 0 when it is
// malformed, out of range or longer than eight characters.
std::uint32_t characterReference(std::string_view name)
{
    const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (name.size() > 8 || digits.empty())
        return 0;
    std::uint32_t code = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
            digit = (c | 0x20) - 'a' + 10;
        if (digit < 0)
            return 0;
        code = code * (hex ? 16 : 10) + std::uint32_t(digit);
    }
    return code <= 0x10FFFF ? code : 0;
}

class XmlReader
{
public:
    XmlReader(QByteArrayView text, int maxDepth, qsizetype maxKeys, qsizetype maxDecodedSize)
        : m_pos(text.data())
        , m_end(text.data() + text.size())
        , m_maxDepth(maxDepth)
        , m_maxKeys(maxKeys)
        , m_maxDecodedSize(std::uint64_t(maxDecodedSize))
    {
    }

    std::optional<Value> read(QString *problem)
    {
        const bool ok = readDocument();
        if (!ok && problem)
            *problem = m_problem;
        if (!ok)
            return std::nullopt;
        return std::move(m_result);
    }

private:
    // One run of an element's text: plain text between markup, or the
    // content of a CDATA section.
    struct TextPart
    {
        const char *begin;
        std::size_t length;
        bool isCdata;
    };

    // An array or dictionary being read. Its items gather in vectors that
    // are reused from one container to the next at the same depth, so the
    // finished container is allocated once at its exact size.
    struct OpenContainer
    {
        bool isDictionary = false;
        // False only for an empty root element (<dict/>), which libplist
        // fills with what follows, up to the end.
        bool closesByTag = true;
        QString keyInParent;
        qsizetype keys = 0;
        std::vector<Value> items;
        std::vector<Dictionary::Entry> entries;
    };

    struct Tag
    {
        std::string_view name;
        bool isEmpty = false;
    };

    bool readDocument()
    {
        if (std::memchr(m_pos, '\0', std::size_t(m_end - m_pos)))
            return fail(QStringLiteral("the property list holds a NUL character"));
        while (!m_done) {
            skipSpaces();
            if (atEnd())
                break;
            if (*m_pos != '<')
                return fail(QStringLiteral("the property list holds text outside of its elements"));
            ++m_pos;
            if (atEnd())
                return fail(QStringLiteral("the text ends inside a tag"));
            if (*m_pos == '?') {
                if (!skipProcessingInstruction())
                    return false;
                continue;
            }
            if (*m_pos == '!') {
                if (!skipDeclaration())
                    return false;
                continue;
            }
            Tag tag;
            if (!readTag(tag) || !handleTag(tag))
                return false;
        }
        if (m_done)
            return true;
        if (!m_hasRoot)
            return fail(QStringLiteral("the property list holds no value"));
        if (m_wrapped || m_openCount != 1 || m_open[0].closesByTag)
            return fail(QStringLiteral("the text ends before its elements are closed"));
        finishRoot();
        return true;
    }

    bool handleTag(const Tag &tag)
    {
        const std::string_view name = tag.name;
        if (name == "plist")
            return openPlist(tag.isEmpty);
        if (name == "/plist")
            return closePlist();
        if (name == "dict" || name == "array")
            return openContainer(name == "dict", tag.isEmpty);
        if (!name.empty() && name[0] == '/')
            return closeContainer(name.substr(1));
        if (name == "key" || name == "string")
            return readString(tag);
        if (name == "integer")
            return readInteger(tag);
        if (name == "real")
            return readReal(tag);
        if (name == "true" || name == "false") {
            if (!tag.isEmpty && !readText(name, true, false))
                return false;
            return attach(Value(name == "true"));
        }
        if (name == "data")
            return readData(tag);
        if (name == "date")
            return readDate(tag);
        return fail(QStringLiteral("the property list holds an unknown element <%1>")
                        .arg(QString::fromUtf8(name.data(), qsizetype(name.size()))));
    }

    bool openPlist(bool isEmpty)
    {
        // Past an empty root container, a second <plist> ends the list.
        if (m_hasRoot && !m_wrapped && openByTag() == 0) {
            finishRoot();
            return true;
        }
        if (m_hasRoot || m_wrapped)
            return fail(QStringLiteral("a plist element is inside another element"));
        if (isEmpty)
            return fail(QStringLiteral("the plist element is empty"));
        m_wrapped = true;
        return true;
    }

    bool closePlist()
    {
        if (!m_hasRoot)
            return fail(QStringLiteral("the plist element is empty"));
        if (!m_wrapped || openByTag() > 0)
            return fail(QStringLiteral("a closing tag does not match its opening tag"));
        m_wrapped = false;
        return true;
    }

    bool openContainer(bool isDictionary, bool isEmpty)
    {
        if (m_openCount >= qsizetype(m_maxDepth))
            return fail(QStringLiteral("arrays and dictionaries are nested deeper than %1 levels").arg(m_maxDepth));
        if (!m_hasRoot) {
            m_hasRoot = true;
            push(isDictionary, !isEmpty, QString());
            return true;
        }
        QString key;
        if (top().isDictionary && !takeKey(key))
            return false;
        if (isEmpty)
            return add(std::move(key), isDictionary ? Value(Dictionary()) : Value(Array()));
        push(isDictionary, true, std::move(key));
        return true;
    }

    bool closeContainer(std::string_view name)
    {
        if (openByTag() == 0)
            return fail(QStringLiteral("a closing tag has no opening tag"));
        OpenContainer &closing = top();
        if (name != (closing.isDictionary ? "dict" : "array"))
            return fail(QStringLiteral("a closing tag does not match its opening tag"));
        QString key = std::move(closing.keyInParent);
        Value value = finish(closing);
        --m_openCount;
        m_pendingKey.reset();
        if (m_openCount == 0) {
            m_result = std::move(value);
            m_done = true;
            return true;
        }
        return add(std::move(key), std::move(value));
    }

    // A key names the next value of a dictionary; anywhere else, or after
    // a key still waiting for its value, it is read as a string.
    bool readString(const Tag &tag)
    {
        if (tag.isEmpty)
            return attach(Value(QString()));
        if (!readText(tag.name, false, true))
            return false;
        QString text;
        if (!stringContent(text))
            return false;
        if (tag.name == "key" && !m_pendingKey && m_hasRoot && top().isDictionary) {
            if (++top().keys > m_maxKeys)
                return fail(QStringLiteral("a dictionary holds more than %1 keys").arg(m_maxKeys));
            m_pendingKey = std::move(text);
            return true;
        }
        return attach(Value(std::move(text)));
    }

    // Reads the text of a number, data or date element and makes its value;
    // an element written empty (<real/>) has `whenEmpty`.
    template <typename FromText>
    bool readScalar(const Tag &tag, Value whenEmpty, FromText fromText)
    {
        if (tag.isEmpty)
            return attach(std::move(whenEmpty));
        if (!readText(tag.name, true, true))
            return false;
        return attach(fromText());
    }

    // Signs are read first, then the number as strtoull reads it (decimal,
    // 0x hexadecimal or 0 octal); what follows the digits is ignored. Values
    // from 2^63 up come out negative, as libplist's unsigned store keeps them.
    bool readInteger(const Tag &tag)
    {
        return readScalar(tag, Value(0), [this] {
            if (m_parts.empty())
                return Value(0);
            const char *digits = rawContent().c_str();
            const bool negative = *digits == '-';
            if (*digits == '-' || *digits == '+')
                ++digits;
            const std::uint64_t integer = std::strtoull(digits, nullptr, 0);
            return Value(std::int64_t(negative ? -integer : integer));
        });
    }

    bool readReal(const Tag &tag)
    {
        return readScalar(tag, Value(0.0), [this] {
            return Value(m_parts.empty() ? 0.0 : std::strtod(rawContent().c_str(), nullptr));
        });
    }

    // Only the first run of the text is decoded, as libplist does.
    bool readData(const Tag &tag)
    {
        return readScalar(tag, Value(QByteArray()), [this] {
            return Value(m_parts.empty() ? QByteArray()
                                         : decodeBase64(std::string_view(m_parts[0].begin, m_parts[0].length)));
        });
    }

    // A text shorter than 11 or longer than 31 characters is the Unix epoch;
    // of a longer text split by comments or CDATA, only the first run counts.
    bool readDate(const Tag &tag)
    {
        return readScalar(tag, dateOrReal(Date{0}), [this] {
            std::size_t length = 0;
            for (const TextPart &part : m_parts)
                length += part.length;
            if (length < 11 || length >= 32)
                return dateOrReal(Date{double(-kReferenceDateOffset)});
            m_text.assign(m_parts[0].begin, m_parts[0].length);
            return dateOrReal(Date{dateSeconds(m_text)});
        });
    }

    bool attach(Value value)
    {
        if (!m_hasRoot) {
            m_hasRoot = true;
            m_result = std::move(value);
            m_done = true;
            return true;
        }
        QString key;
        if (top().isDictionary && !takeKey(key))
            return false;
        return add(std::move(key), std::move(value));
    }

    bool takeKey(QString &key)
    {
        if (!m_pendingKey)
            return fail(QStringLiteral("a dictionary holds a value without a key"));
        key = std::move(*m_pendingKey);
        m_pendingKey.reset();
        return true;
    }

    // Adds a finished value to the innermost open container, counting what
    // it takes against the budget of the read. Whatever comes next needs a
    // key of its own: a key left waiting is dropped.
    bool add(QString key, Value value)
    {
        OpenContainer &parent = top();
        std::uint64_t cost = kValueCost;
        if (const QString *text = value.asString())
            cost += textCost(*text);
        else if (const QByteArray *bytes = value.asData())
            cost += dataCost(*bytes);
        if (parent.isDictionary)
            cost += kKeyCost + textCost(key) + growthCost(parent.entries);
        else
            cost += growthCost(parent.items);
        m_decodedSize += cost;
        if (m_decodedSize > m_maxDecodedSize)
            return fail(QStringLiteral("the values of the property list expand to more than %1 bytes")
                            .arg(m_maxDecodedSize));
        if (parent.isDictionary)
            parent.entries.emplace_back(std::move(key), std::move(value));
        else
            parent.items.push_back(std::move(value));
        m_pendingKey.reset();
        return true;
    }

    // The gathering vectors are kept for the whole read: what one allocates
    // as it grows by doubling is counted before it grows, so that a long
    // run of values is refused before its vector exceeds the budget.
    template <typename Item>
    static std::uint64_t growthCost(const std::vector<Item> &items)
    {
        return items.size() < items.capacity() ? 0 : std::max<std::uint64_t>(items.capacity(), 1) * sizeof(Item);
    }

    void push(bool isDictionary, bool closesByTag, QString key)
    {
        if (m_openCount == qsizetype(m_open.size()))
            m_open.emplace_back();
        OpenContainer &container = m_open[std::size_t(m_openCount++)];
        container.isDictionary = isDictionary;
        container.closesByTag = closesByTag;
        container.keyInParent = std::move(key);
        container.keys = 0;
        m_pendingKey.reset();
    }

    // The containers open now whose closing tag is awaited.
    qsizetype openByTag() const
    {
        return m_openCount > 0 && !m_open[0].closesByTag ? m_openCount - 1 : m_openCount;
    }

    OpenContainer &top() { return m_open[std::size_t(m_openCount - 1)]; }

    static Value finish(OpenContainer &container)
    {
        if (container.isDictionary) {
            std::vector<Dictionary::Entry> entries(std::make_move_iterator(container.entries.begin()),
                                                   std::make_move_iterator(container.entries.end()));
            container.entries.clear();
            return Value(Dictionary(std::move(entries)));
        }
        Array items(std::make_move_iterator(container.items.begin()), std::make_move_iterator(container.items.end()));
        container.items.clear();
        return Value(std::move(items));
    }

    void finishRoot()
    {
        m_result = finish(m_open[0]);
        m_openCount = 0;
        m_done = true;
    }

    // The text of the element just opened, up to its closing tag, as runs
    // between comments and CDATA sections. Markup other than those inside a
    // value's text is refused.
    bool readText(std::string_view name, bool skipLeadingSpaces, bool collect)
    {
        m_parts.clear();
        if (skipLeadingSpaces)
            skipSpaces();
        const auto keep = [&](const char *begin, std::size_t length, bool isCdata) {
            if (collect)
                m_parts.push_back({begin, length, isCdata});
        };
        const char *text = nullptr;
        const char *markup = nullptr;
        for (;;) {
            text = m_pos;
            m_pos = static_cast<const char *>(std::memchr(m_pos, '<', std::size_t(m_end - m_pos)));
            if (!m_pos) {
                m_pos = m_end;
                return endsInside(name);
            }
            markup = m_pos++;
            if (atEnd())
                return endsInside(name);
            if (*m_pos == '/')
                break;
            if (*m_pos != '!')
                return fail(QStringLiteral("an element holds markup in its text"));
            ++m_pos;
            if (m_end - m_pos <= 1)
                return endsInside(name);
            if (m_pos[0] == '-' && m_pos[1] == '-') {
                keep(text, std::size_t(markup - text), false);
                m_pos += 2;
                if (!skipPast("-->", false))
                    return endsInside(name);
            } else if (*m_pos == '[' && m_end - m_pos > 9 && std::memcmp(m_pos + 1, "CDATA[", 6) == 0) {
                if (markup > text)
                    keep(text, std::size_t(markup - text), false);
                m_pos += 7;
                const char *content = m_pos;
                findText("]]>", false);
                if (m_end - m_pos < 3 || std::memcmp(m_pos, "]]>", 3) != 0)
                    return endsInside(name);
                keep(content, std::size_t(m_pos - content), true);
                m_pos += 3;
            } else {
                return m_end - m_pos <= 9 && *m_pos == '[' ? endsInside(name)
                                                            : fail(QStringLiteral("an element holds markup in its text"));
            }
        }
        ++m_pos;
        if (m_end - m_pos <= qsizetype(name.size()) || std::memcmp(m_pos, name.data(), name.size()) != 0)
            return fail(QStringLiteral("a closing tag does not match its opening tag"));
        m_pos += name.size();
        skipSpaces();
        if (atEnd())
            return endsInside(name);
        if (*m_pos != '>')
            return fail(QStringLiteral("a closing tag is not terminated"));
        ++m_pos;
        if (markup > text)
            keep(text, std::size_t(markup - text), false);
        return true;
    }

    // The runs joined as they stand: numbers and dates read no entities.
    const std::string &rawContent()
    {
        m_text.clear();
        for (const TextPart &part : m_parts)
            m_text.append(part.begin, part.length);
        return m_text;
    }

    // The runs joined with their entities and character references read.
    bool stringContent(QString &text)
    {
        if (m_parts.size() == 1 && !m_parts[0].isCdata
            && !std::memchr(m_parts[0].begin, '&', m_parts[0].length)) {
            text = m_shared.text(std::string_view(m_parts[0].begin, m_parts[0].length));
            return true;
        }
        m_text.clear();
        for (const TextPart &part : m_parts) {
            if (part.isCdata)
                m_text.append(part.begin, part.length);
            else if (!unescape(std::string_view(part.begin, part.length)))
                return false;
        }
        text = m_shared.text(m_text);
        return true;
    }

    bool unescape(std::string_view run)
    {
        std::size_t at = 0;
        while (at < run.size()) {
            const std::size_t ampersand = run.find('&', at);
            m_text.append(run.substr(at, ampersand - at));
            if (ampersand == std::string_view::npos)
                return true;
            const std::size_t semicolon = run.find(';', ampersand + 1);
            if (semicolon == std::string_view::npos)
                return fail(QStringLiteral("an entity is not terminated"));
            const std::string_view name = run.substr(ampersand + 1, semicolon - ampersand - 1);
            if (name == "amp")
                m_text += '&';
            else if (name == "lt")
                m_text += '<';
            else if (name == "gt")
                m_text += '>';
            else if (name == "quot")
                m_text += '"';
            else if (name == "apos")
                m_text += '\'';
            else if (const std::uint32_t code = !name.empty() && name[0] == '#' ? characterReference(name) : 0)
                appendUtf8(m_text, code);
            else
                return fail(QStringLiteral("the text holds an unknown entity &%1;")
                                .arg(QString::fromUtf8(name.data(), qsizetype(name.size()))));
            at = semicolon + 1;
        }
        return true;
    }

    // Reads a tag's name and skips its attributes; m_pos is past its '<'.
    bool readTag(Tag &tag)
    {
        const char *name = m_pos;
        findAny(" \r\n\t<>", false);
        if (atEnd())
            return fail(QStringLiteral("the text ends inside a tag"));
        tag.name = std::string_view(name, std::size_t(m_pos - name));
        if (*m_pos != '>')
            findAny("<>", true);
        if (atEnd())
            return fail(QStringLiteral("the text ends inside a tag"));
        if (*m_pos != '>')
            return fail(QStringLiteral("a tag is not terminated"));
        if (m_pos[-1] == '/') {
            tag.name = tag.name.substr(0, std::min(tag.name.size(), std::size_t(m_pos - name - 1)));
            tag.isEmpty = true;
        }
        ++m_pos;
        return true;
    }

    // m_pos is at the '?' of "<?".
    bool skipProcessingInstruction()
    {
        findText("?>", true);
        if (m_end - m_pos < 2 || std::memcmp(m_pos, "?>", 2) != 0)
            return fail(QStringLiteral("the text ends inside a processing instruction"));
        m_pos += 2;
        return true;
    }

    // Comments and the doctype; m_pos is at the '!' of "<!".
    bool skipDeclaration()
    {
        if (m_end - m_pos > 3 && std::memcmp(m_pos, "!--", 3) == 0) {
            m_pos += 3;
            return skipPast("-->", false) || fail(QStringLiteral("the text ends inside a comment"));
        }
        if (m_end - m_pos > 8 && std::memcmp(m_pos, "!DOCTYPE", 8) == 0) {
            m_pos += 8;
            while (!atEnd()) {
                findAny(" \t\r\n[>", true);
                if (atEnd())
                    break;
                // Honest property lists have none, and it could declare entities.
                if (*m_pos == '[')
                    return fail(QStringLiteral("the doctype has an internal subset"));
                if (*m_pos == '>') {
                    ++m_pos;
                    return true;
                }
                skipSpaces();
            }
            return fail(QStringLiteral("the text ends inside the doctype"));
        }
        return fail(QStringLiteral("the property list holds an unknown declaration"));
    }

    // Moves to the first of `chars`, or to the end. With `quoted`, text
    // between double quotes is passed over whole.
    void findAny(std::string_view chars, bool quoted)
    {
        while (m_pos < m_end) {
            if (quoted && *m_pos == '"') {
                ++m_pos;
                skipToQuote();
                if (atEnd())
                    return;
            }
            if (chars.find(*m_pos) != std::string_view::npos)
                return;
            ++m_pos;
        }
    }

    // Moves to `text`, stopping short of the end by its length when it is
    // not found.
    void findText(std::string_view text, bool quoted)
    {
        while (m_end - m_pos > qsizetype(text.size())) {
            if (std::memcmp(m_pos, text.data(), text.size()) == 0)
                return;
            if (quoted && *m_pos == '"') {
                ++m_pos;
                skipToQuote();
                if (atEnd())
                    return;
            }
            ++m_pos;
        }
    }

    bool skipPast(std::string_view text, bool quoted)
    {
        findText(text, quoted);
        if (m_end - m_pos < qsizetype(text.size()) || std::memcmp(m_pos, text.data(), text.size()) != 0)
            return false;
        m_pos += text.size();
        return true;
    }

    void skipToQuote()
    {
        const void *quote = std::memchr(m_pos, '"', std::size_t(m_end - m_pos));
        m_pos = quote ? static_cast<const char *>(quote) : m_end;
    }

    void skipSpaces()
    {
        while (m_pos < m_end && isSpace(*m_pos))
            ++m_pos;
    }

    bool atEnd() const { return m_pos >= m_end; }

    bool endsInside(std::string_view name)
    {
        return fail(QStringLiteral("the text ends inside <%1>").arg(QString::fromUtf8(name.data(), qsizetype(name.size()))));
    }

    bool fail(const QString &problem)
    {
        m_problem = problem;
        return false;
    }

    const char *m_pos;
    const char *m_end;
    int m_maxDepth;
    qsizetype m_maxKeys;
    std::uint64_t m_maxDecodedSize;
    std::uint64_t m_decodedSize = 0;

    std::vector<OpenContainer> m_open;
    qsizetype m_openCount = 0;
    std::optional<QString> m_pendingKey;
    bool m_wrapped = false;
    bool m_hasRoot = false;
    bool m_done = false;
    Value m_result;

    std::vector<TextPart> m_parts;
    std::string m_text;
    SharedTexts m_shared;
    QString m_problem;
};

} // namespace

std::optional<Value> readXmlPlist(QByteArrayView text, int maxDepth, qsizetype maxKeys, qsizetype maxDecodedSize,
                                  QString *problem)
{
    XmlReader reader(text, maxDepth, maxKeys, maxDecodedSize);
    return reader.read(problem);
}

} // namespace corvantis::plist
