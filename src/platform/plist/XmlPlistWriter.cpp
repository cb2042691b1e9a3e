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

class XmlWriter
{
public:
    bool writeDocument(const Value &value)
    {
        m_out.append(kHeader);
        if (!write(value, 0))
            return false;
        m_out.append(kFooter);
        return !tooLarge();
    }

    // Whether the text has grown past what the reader takes in; writing
    // stops there.
    bool tooLarge() const { return m_out.size() > kMaxInputSize; }

    QByteArray take() { return std::move(m_out); }

private:
    bool write(const Value &value, int depth)
    {
        if (tooLarge())
            return false;
        switch (value.type()) {
        case Value::Type::None:
            return false;
        case Value::Type::Boolean:
            m_out.append(*value.asBoolean() ? "<true/>\n" : "<false/>\n");
            return true;
        case Value::Type::Integer:
            writeInteger(*value.asInteger());
            return true;
        case Value::Type::Real:
            writeReal(*value.asReal());
            return true;
        case Value::Type::String:
            writeText("<string>", *value.asString(), "</string>\n");
            return true;
        case Value::Type::Data:
            writeData(*value.asData());
            return true;
        case Value::Type::Date:
            return writeDate(*value.asDate());
        case Value::Type::Array:
            return depth < kMaxDepth && writeArray(*value.asArray(), depth);
        case Value::Type::Dictionary:
            return depth < kMaxDepth && writeDictionary(*value.asDictionary(), depth);
        }
        return false;
    }

    bool writeArray(const Array &items, int depth)
    {
        if (items.empty()) {
            m_out.append("<array/>\n");
            return true;
        }
        m_out.append("<array>\n");
        for (const Value &item : items) {
            if (!write(item, depth + 1))
                return false;
        }
        m_out.append("</array>\n");
        return true;
    }

    bool writeDictionary(const Dictionary &dictionary, int depth)
    {
        if (dictionary.size() > kMaxDictionarySize)
            return false;
        if (dictionary.isEmpty()) {
            m_out.append("<dict/>\n");
            return true;
        }
        m_out.append("<dict>\n");
        const std::vector<bool> skipped = entriesToSkip(dictionary, Format::Xml);
        for (std::size_t i = 0; i < dictionary.entries().size(); ++i) {
            if (!skipped.empty() && skipped[i])
                continue;
            const auto &[key, item] = dictionary.entries()[i];
            writeText("<key>", key, "</key>\n");
            if (!write(item, depth + 1))
                return false;
        }
        m_out.append("</dict>\n");
        return true;
    }

    void writeInteger(std::int64_t integer)
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, integer).ptr;
        m_out.append("<integer>");
        m_out.append(digits, end - digits);
        m_out.append("</integer>\n");
    }

    void writeReal(double real)
    {
        m_out.append("<real>");
        if (std::isnan(real)) {
            m_out.append("nan");
        } else if (std::isinf(real)) {
            m_out.append(real > 0 ? "+infinity" : "-infinity");
        } else if (real == 0) {
            m_out.append("0.0");
        } else {
            char digits[32];
            const auto end = std::to_chars(digits, digits + sizeof digits, real, std::chars_format::general, 17).ptr;
            m_out.append(digits, end - digits);
        }
        m_out.append("</real>\n");
    }

    // Whole seconds, cut toward zero, in UTC.
    bool writeDate(Date date)
    {
        if (!isWritableDate(date))
            return false;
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
    void writeData(const QByteArray &bytes)
    {
        constexpr qsizetype kWidth = 76;
        m_out.append("<data>\n");
        const QByteArray base64 = bytes.toBase64();
        for (qsizetype at = 0; at < base64.size(); at += kWidth) {
            m_out.append(base64.constData() + at, std::min(kWidth, base64.size() - at));
            m_out.append('\n');
        }
        m_out.append("</data>\n");
    }

    void writeText(const char *open, const QString &text, const char *close)
    {
        m_out.append(open);
        toWritableUtf8(text, Format::Xml, m_utf8);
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

    QByteArray m_out;
    std::string m_utf8;
};

} // namespace

std::optional<QByteArray> writeXmlPlist(const Value &value, bool *tooLarge)
{
    XmlWriter writer;
    const bool written = writer.writeDocument(value);
    if (tooLarge)
        *tooLarge = writer.tooLarge();
    if (!written)
        return std::nullopt;
    return writer.take();
}

} // namespace corvantis::plist
