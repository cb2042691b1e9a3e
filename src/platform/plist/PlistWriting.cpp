/*
 * Holds the rules for what a written property list can contain: which characters, which dictionary
 * entries and which dates. Text is filtered in two forms, as UTF-8 bytes and as a QString, through
 * the same two helpers. That keeps the keys compared when looking for duplicates identical to the
 * ones encoded as bytes.
 */
#include "platform/plist/PlistWriting.h"

#include <QSet>

#include <algorithm>

#include <cstdint>
#include <limits>

namespace corvantis::plist {

namespace {

// Whether a single code unit, not part of a surrogate pair, can be written.
bool isWritableUnit(char16_t unit, Format format)
{
    if (unit < 0x20)
        return format == Format::Binary ? unit != 0 : unit == '\t' || unit == '\n' || unit == '\r';
    if (QChar::isSurrogate(unit))
        return false;
    return format == Format::Binary || unit < 0xfffe;
}

bool startsPair(const char16_t *units, qsizetype size, qsizetype i)
{
    return QChar::isHighSurrogate(units[i]) && i + 1 < size && QChar::isLowSurrogate(units[i + 1]);
}

} // namespace

// Replaces whatever the buffer held, so one string can serve for many texts. Filtering and
// encoding happen in a single pass.
void toWritableUtf8(QStringView text, Format format, std::string &utf8)
{
    utf8.clear();
    utf8.reserve(std::size_t(text.size()));
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        if (unit < 0x80 && unit >= 0x20) {
            utf8 += char(unit);
        } else if (startsPair(units, size, i)) {
            // Takes both halves of the pair and moves past the second. D83D DE00 is U+1F600 and
            // gives F0 9F 98 80.
            const char32_t point = QChar::surrogateToUcs4(unit, units[++i]);
            utf8 += char(0xf0 | (point >> 18));
            utf8 += char(0x80 | ((point >> 12) & 0x3f));
            utf8 += char(0x80 | ((point >> 6) & 0x3f));
            utf8 += char(0x80 | (point & 0x3f));
        } else if (!isWritableUnit(unit, format)) {
            continue;
        } else if (unit < 0x80) {
            // Only control characters the format allows get here, as printable ASCII took the
            // first branch.
            utf8 += char(unit);
        } else if (unit < 0x800) {
            // Two bytes: U+00E9 gives C3 A9.
            utf8 += char(0xc0 | (unit >> 6));
            utf8 += char(0x80 | (unit & 0x3f));
        } else {
            // Three bytes: U+20AC gives E2 82 AC.
            utf8 += char(0xe0 | (unit >> 12));
            utf8 += char(0x80 | ((unit >> 6) & 0x3f));
            utf8 += char(0x80 | (unit & 0x3f));
        }
    }
}

QString writableText(const QString &text, Format format)
{
    const char16_t *units = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype size = text.size();
    qsizetype first = 0;
    for (; first < size; ++first) {
        if (startsPair(units, size, first))
            ++first;
        else if (!isWritableUnit(units[first], format))
            break;
    }
    // Nothing had to be dropped, so the original is returned without building a new string.
    if (first == size)
        return text;
    QString kept;
    kept.reserve(size);
    kept.append(QStringView(units, first));
    for (qsizetype i = first; i < size; ++i) {
        if (startsPair(units, size, i)) {
            kept.append(QChar(units[i]));
            kept.append(QChar(units[++i]));
        } else if (isWritableUnit(units[i], format)) {
            kept.append(QChar(units[i]));
        }
    }
    return kept;
}

// An empty result means that no entry is skipped, so check for it before indexing by entry.
std::vector<bool> entriesToSkip(const Dictionary &dictionary, Format format)
{
    const auto &entries = dictionary.entries();
    const bool allWritable = std::all_of(entries.begin(), entries.end(), [format](const Dictionary::Entry &entry) {
        // Filtering only ever removes units, so an equal length means an unchanged key. Unchanged
        // keys are still unique, and the set is not needed.
        return writableText(entry.first, format).size() == entry.first.size();
    });
    if (allWritable)
        return {};
    std::vector<bool> skipped(entries.size(), false);
    QSet<QString> written;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QString key = writableText(entries[i].first, format);
        // For XML, the keys "a", "a" followed by U+0001, and "b" give false, true, false: the
        // second is reduced to "a", which is already taken.
        skipped[i] = written.contains(key);
        written.insert(key);
    }
    return skipped;
}

bool isWritableDate(Date date)
{
    const double seconds = date.secondsSinceReferenceDate;
    // The upper bound is exclusive at 2147483648, so 2147483647.5 passes because its whole seconds
    // still fit. NaN fails the comparisons and is refused, as are the infinities.
    return seconds >= double(std::numeric_limits<std::int32_t>::min())
           && seconds < double(std::numeric_limits<std::int32_t>::max()) + 1;
}

Value dateOrReal(Date date) { return isWritableDate(date) ? Value(date) : Value(date.secondsSinceReferenceDate); }

} // namespace corvantis::plist
