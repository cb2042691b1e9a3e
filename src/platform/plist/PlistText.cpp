/*
 * Converts a string to UTF-8 after dropping the code units its format cannot hold. A first scan
 * decides whether anything must go, so text that needs no change is converted directly and only
 * the rest pays for a filtered copy. Scan and copy apply the same tests and have to change
 * together.
 */
#include "platform/plist/PlistText.h"

namespace corvantis::plist {

namespace {

// Judges one unit by itself and lets surrogates through, so callers must deal with those first.
bool isWritable(char16_t unit, Format format)
{
    if (unit < 0x20)
        return format == Format::Binary ? unit != 0 : (unit == '\t' || unit == '\n' || unit == '\r');
    return format == Format::Binary || unit < 0xfffe;
}

// Whether the text holds a unit that must go; surrogates count only when
// they are not part of a pair.
bool needsCleaning(const QString &text, Format format)
{
    const char16_t *units = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        if (unit >= 0x20 && unit < 0xd800)
            continue;
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            // Steps over the low half too, which would look like a lone surrogate on the next
            // turn.
            ++i;
            continue;
        }
        if (QChar::isSurrogate(unit) || !isWritable(unit, format))
            return true;
    }
    return false;
}

QString cleaned(const QString &text, Format format)
{
    QString kept;
    kept.reserve(text.size());
    const char16_t *units = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            kept.append(QChar(unit));
            kept.append(QChar(units[++i]));
        } else if (!QChar::isSurrogate(unit) && isWritable(unit, format)) {
            kept.append(QChar(unit));
        }
    }
    return kept;
}

} // namespace

QByteArray plistUtf8(const QString &text, Format format)
{
    return needsCleaning(text, format) ? cleaned(text, format).toUtf8() : text.toUtf8();
}

} // namespace corvantis::plist
