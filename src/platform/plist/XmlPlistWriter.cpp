/*
 * Builds the text of an XML property list in one growing buffer, either from a finished value tree
 * or from a caller's own sequence of begin, key, value and end calls. Both ways run through the
 * same stream methods, so limits and escaping agree. A stack of open containers decides what may
 * be closed or keyed, and a container's opening tag waits until something goes inside. A failure
 * sets a flag that is never cleared, so single results may be ignored as long as finish is
 * checked. That call comes last, since it moves the buffer out.
 */
#include "platform/plist/XmlPlistWriter.h"

#include "platform/plist/Plist.h"
#include "platform/plist/PlistWriting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

namespace corvantis::plist {

namespace {

constexpr char kHeader[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                           "<plist version=\"1.0\">\n";
constexpr char kFooter[] = "</plist>\n";

} // namespace

XmlPlistStream::XmlPlistStream()
{
    m_out.append(kHeader);
}

// Whether the next piece may be written: nothing failed before, and the text
// has not grown past what the reader takes in (writing stops there).
bool XmlPlistStream::writable()
{
    // The size is looked at before a piece goes in, so the text can pass the limit before the next
    // check notices; finish measures once more.
    if (m_out.size() > kMaxInputSize)
        m_failed = true;
    return !m_failed;
}

bool XmlPlistStream::fail()
{
    m_failed = true;
    return false;
}

void XmlPlistStream::enterContent()
{
    if (m_open.empty() || !m_open.back().empty)
        return;
    m_open.back().empty = false;
    m_out.append(m_open.back().container == Container::Dictionary ? "<dict>\n" : "<array>\n");
}

bool XmlPlistStream::begin(Container container)
{
    if (!writable())
        return false;
    if (qsizetype(m_open.size()) >= kMaxDepth)
        return fail();
    // Must run before the push, while the back of the stack is still the parent: for an array
    // inside an untouched array, the outer opening tag has to come first.
    enterContent();
    m_open.push_back(Open{container});
    return true;
}

bool XmlPlistStream::end(Container container)
{
    if (m_failed || m_open.empty() || m_open.back().container != container)
        return fail();
    const bool dictionary = container == Container::Dictionary;
    // Still empty means enterContent never wrote the opening tag, so a single self-closing tag
    // stands for the whole container.
    if (m_open.back().empty)
        m_out.append(dictionary ? "<dict/>\n" : "<array/>\n");
    else
        m_out.append(dictionary ? "</dict>\n" : "</array>\n");
    m_open.pop_back();
    return true;
}

bool XmlPlistStream::beginDictionary()
{
    return begin(Container::Dictionary);
}

bool XmlPlistStream::endDictionary()
{
    return end(Container::Dictionary);
}

bool XmlPlistStream::beginArray()
{
    return begin(Container::Array);
}

bool XmlPlistStream::endArray()
{
    return end(Container::Array);
}

bool XmlPlistStream::key(const QString &key)
{
    // The order matters: back() needs a non-empty stack, and the key is counted only once the
    // container is known to be a dictionary. Keys written by entries pass here too and share the
    // count.
    if (m_failed || m_open.empty() || m_open.back().container != Container::Dictionary
        || ++m_open.back().keys > kMaxDictionarySize)
        return fail();
    enterContent();
    writeText("<key>", key, "</key>\n");
    return true;
}

bool XmlPlistStream::entries(const Dictionary &dictionary)
{
    // Counts the entries before any are skipped, so an oversized dictionary fails even if skipping
    // would bring it under the limit.
    if (dictionary.size() > kMaxDictionarySize)
        return fail();
    // An empty result means nothing is skipped; otherwise it is indexed in step with the entries.
    const std::vector<bool> skipped = entriesToSkip(dictionary, Format::Xml);
    for (std::size_t i = 0; i < dictionary.entries().size(); ++i) {
        if (!skipped.empty() && skipped[i])
            continue;
        const auto &[entryKey, item] = dictionary.entries()[i];
        if (!key(entryKey) || !value(item))
            return false;
    }
    return true;
}

bool XmlPlistStream::value(const Value &value)
{
    if (!writable())
        return false;
    switch (value.type()) {
    case Value::Type::None:
        return fail();
    case Value::Type::Boolean:
        enterContent();
        m_out.append(*value.asBoolean() ? "<true/>\n" : "<false/>\n");
        return true;
    case Value::Type::Integer:
        enterContent();
        writeInteger(*value.asInteger());
        return true;
    case Value::Type::Real:
        enterContent();
        writeReal(*value.asReal());
        return true;
    case Value::Type::String:
        enterContent();
        writeText("<string>", *value.asString(), "</string>\n");
        return true;
    case Value::Type::Data:
        enterContent();
        writeData(*value.asData());
        return true;
    case Value::Type::Date:
        enterContent();
        return writeDate(*value.asDate()) || fail();
    case Value::Type::Array:
        if (!beginArray())
            return false;
        for (const Value &item : *value.asArray()) {
            // The parameter hides the method of the same name, hence this->. The depth check in
            // begin bounds the recursion.
            if (!this->value(item))
                return false;
        }
        return endArray();
    case Value::Type::Dictionary:
        return beginDictionary() && entries(*value.asDictionary()) && endDictionary();
    }
    return fail();
}

std::optional<QByteArray> XmlPlistStream::finish(bool *tooLarge)
{
    // A container left open would give unbalanced text, so it counts as a failure.
    if (!m_open.empty())
        m_failed = true;
    if (writable())
        m_out.append(kFooter);
    // Asked again because the footer itself can push the text over the limit.
    const bool written = writable();
    if (tooLarge)
        *tooLarge = m_out.size() > kMaxInputSize;
    if (!written)
        return std::nullopt;
    return std::move(m_out);
}

void XmlPlistStream::writeInteger(std::int64_t integer)
{
    char digits[24];
    // The longest value, -9223372036854775808, takes 20 characters. to_chars adds no terminator,
    // so the length is passed on.
    const auto end = std::to_chars(digits, digits + sizeof digits, integer).ptr;
    m_out.append("<integer>");
    m_out.append(digits, end - digits);
    m_out.append("</integer>\n");
}

void XmlPlistStream::writeReal(double real)
{
    m_out.append("<real>");
    if (std::isnan(real)) {
        m_out.append("nan");
    } else if (std::isinf(real)) {
        m_out.append(real > 0 ? "+infinity" : "-infinity");
    } else if (real == 0) {
        // Negative zero compares equal to 0 and lands here too, losing its sign.
        m_out.append("0.0");
    } else {
        char digits[32];
        // 17 significant digits are enough to read the same double back, so 0.1 becomes
        // 0.10000000000000001. The longest form, with sign, point and a three-digit exponent, has
        // 24 characters.
        const auto end = std::to_chars(digits, digits + sizeof digits, real, std::chars_format::general, 17).ptr;
        m_out.append(digits, end - digits);
    }
    m_out.append("</real>\n");
}

// Whole seconds, cut toward zero, in UTC.
bool XmlPlistStream::writeDate(Date date)
{
    if (!isWritableDate(date))
        return false;
    // The cut is made before the offset is added, so it goes toward the reference date: -1.5
    // becomes -1, one second before it.
    const std::time_t time = std::time_t(std::trunc(date.secondsSinceReferenceDate)) + kReferenceDateOffset;
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[64];
    const int length = std::snprintf(text, sizeof text, "<date>%04d-%02d-%02dT%02d:%02d:%02dZ</date>\n",
                                     parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                                     parts.tm_min, parts.tm_sec);
    m_out.append(text, length);
    return true;
}

// Base64 in lines of 76 columns.
void XmlPlistStream::writeData(const QByteArray &bytes)
{
    constexpr qsizetype kWidth = 76;
    m_out.append("<data>\n");
    const QByteArray base64 = bytes.toBase64();
    // 58 bytes encode to 80 characters, giving one line of 76 and one of 4. Empty data gives no
    // line at all.
    for (qsizetype at = 0; at < base64.size(); at += kWidth) {
        m_out.append(base64.constData() + at, std::min(kWidth, base64.size() - at));
        m_out.append('\n');
    }
    m_out.append("</data>\n");
}

void XmlPlistStream::writeText(const char *open, const QString &text, const char *close)
{
    m_out.append(open);
    toWritableUtf8(text, Format::Xml, m_utf8);
    // Start of the stretch not yet copied. For a<b&c the loop copies a and an escape, then b and
    // an escape, and the append after it adds c. Bytes of multi-byte UTF-8 characters never equal
    // the three escaped ones.
    std::size_t run = 0;
    for (std::size_t i = 0; i < m_utf8.size(); ++i) {
        const char c = m_utf8[i];
        if (c != '<' && c != '>' && c != '&')
            continue;
        m_out.append(m_utf8.data() + run, qsizetype(i - run));
        m_out.append(c == '<' ? "&lt;" : c == '>' ? "&gt;" : "&amp;");
        run = i + 1;
    }
    m_out.append(m_utf8.data() + run, qsizetype(m_utf8.size() - run));
    m_out.append(close);
}

std::optional<QByteArray> writeXmlPlist(const Value &value, bool *tooLarge)
{
    XmlPlistStream stream;
    // The result can be dropped: a failure stays in the stream and finish returns null for it.
    stream.value(value);
    return stream.finish(tooLarge);
}

} // namespace corvantis::plist
