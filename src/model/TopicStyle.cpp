/*
 * Converts a topic's style to and from a property-list dictionary and hashes it. Writing and
 * reading share one set of keys, so what toPlist stores is looked up by fromPlist under the same
 * text. Reading has two levels of strictness: the two image enums may fail on their own, while a
 * failed read of another field gives up the whole style. Three functions here list the fields by
 * hand, whereas equality is defaulted in the header, so a new field needs a line in each of them
 * as well as a key.
 */
#include "model/TopicStyle.h"

#include "model/FieldCodec.h"

namespace corvantis {

namespace {
namespace keys {
// These texts are part of the stored format. Rewording one makes fromPlist look for a key that
// styles saved earlier do not have, so their value for that field is no longer found.
const QString maxLayoutWidth = QStringLiteral("Max Layout Width");
const QString backgroundColor = QStringLiteral("Background Color");
const QString contentPadding = QStringLiteral("Content Padding");
const QString fontName = QStringLiteral("Font Name");
const QString fontSize = QStringLiteral("Font Size");
const QString textColor = QStringLiteral("Text Color");
const QString textAlignment = QStringLiteral("Text Alignment");
const QString textUnderline = QStringLiteral("Text Underline");
const QString textStrikethrough = QStringLiteral("Text Strikethrough");
const QString imageSize = QStringLiteral("Image Size");
const QString imagePosition = QStringLiteral("Image Position");
const QString imageTintColor = QStringLiteral("Image Tint Color");
const QString borderColor = QStringLiteral("Border Color");
const QString borderWidth = QStringLiteral("Border Width");
const QString borderType = QStringLiteral("Border Type");
const QString shapeType = QStringLiteral("Shape Type");
const QString horizontalSpacing = QStringLiteral("Horizontal Spacing");
const QString verticalSpacing = QStringLiteral("Vertical Spacing");
const QString mirrorChildren = QStringLiteral("Mirror Children");
} // namespace keys

// The image fields are read leniently: a value that names no case, or is of
// the wrong kind, leaves the field absent.
std::optional<TopicImageSize> imageSizeUnder(const plist::Dictionary &dict)
{
    // Three failures end in the same nullopt: a missing key, a value toNumber cannot give as a
    // number, and a number topicImageSizeFromRaw does not know. Testing each step before the next
    // keeps a null pointer or an empty optional from being dereferenced.
    const plist::Value *value = dict.find(keys::imageSize);
    const std::optional<double> number = value ? value->toNumber() : std::nullopt;
    return number ? topicImageSizeFromRaw(*number) : std::nullopt;
}

std::optional<TopicImagePosition> imagePositionUnder(const plist::Dictionary &dict)
{
    // The position is stored as text, not as a number like the size, hence asString and a null
    // check in place of toNumber and an optional.
    const plist::Value *value = dict.find(keys::imagePosition);
    const QString *text = value ? value->asString() : nullptr;
    return text ? topicImagePositionFromRaw(*text) : std::nullopt;
}

} // namespace

using namespace fields;

// The image enums go through the same writeField as the other fields; their special treatment is
// on the reading side alone.
plist::Value TopicStyle::toPlist() const
{
    plist::Dictionary dict;
    writeField(dict, keys::maxLayoutWidth, maxLayoutWidth);
    writeField(dict, keys::backgroundColor, backgroundColor);
    writeField(dict, keys::contentPadding, contentPadding);
    writeField(dict, keys::fontName, fontName);
    writeField(dict, keys::fontSize, fontSize);
    writeField(dict, keys::textColor, textColor);
    writeField(dict, keys::textAlignment, textAlignment);
    writeField(dict, keys::textUnderline, textUnderline);
    writeField(dict, keys::textStrikethrough, textStrikethrough);
    writeField(dict, keys::imageSize, imageSize);
    writeField(dict, keys::imagePosition, imagePosition);
    writeField(dict, keys::imageTintColor, imageTintColor);
    writeField(dict, keys::borderColor, borderColor);
    writeField(dict, keys::borderWidth, borderWidth);
    writeField(dict, keys::borderType, borderType);
    writeField(dict, keys::shapeType, shapeType);
    writeField(dict, keys::horizontalSpacing, horizontalSpacing);
    writeField(dict, keys::verticalSpacing, verticalSpacing);
    writeField(dict, keys::mirrorChildren, mirrorChildren);
    return plist::Value(std::move(dict));
}

std::optional<TopicStyle> TopicStyle::fromPlist(const plist::Value &value)
{
    // Anything but a dictionary ends here with nullopt, which a caller can tell apart from a style
    // whose fields are merely absent.
    const plist::Dictionary *dict = value.asDictionary();
    if (!dict)
        return std::nullopt;
    TopicStyle style;
    // Kept out of the chain below because these two report no failure: a bad image position leaves
    // a usable style without that field, while a border width of the wrong kind makes the whole
    // result nullopt.
    style.imageSize = imageSizeUnder(*dict);
    style.imagePosition = imagePositionUnder(*dict);
    // The && chain stops at the first field that fails, so the fields after it are not read. The
    // enum fields also pass a function that maps the stored raw value to a case.
    const bool read = readField(*dict, keys::maxLayoutWidth, style.maxLayoutWidth)
                      && readField(*dict, keys::backgroundColor, style.backgroundColor)
                      && readField(*dict, keys::contentPadding, style.contentPadding)
                      && readField(*dict, keys::fontName, style.fontName)
                      && readField(*dict, keys::fontSize, style.fontSize)
                      && readField(*dict, keys::textColor, style.textColor)
                      && readField(*dict, keys::textAlignment, style.textAlignment, topicTextAlignmentFromRaw)
                      && readField(*dict, keys::textUnderline, style.textUnderline)
                      && readField(*dict, keys::textStrikethrough, style.textStrikethrough)
                      && readField(*dict, keys::imageTintColor, style.imageTintColor)
                      && readField(*dict, keys::borderColor, style.borderColor)
                      && readField(*dict, keys::borderWidth, style.borderWidth)
                      && readField(*dict, keys::borderType, style.borderType, topicBorderTypeFromRaw)
                      && readField(*dict, keys::shapeType, style.shapeType, topicShapeTypeFromRaw)
                      && readField(*dict, keys::horizontalSpacing, style.horizontalSpacing)
                      && readField(*dict, keys::verticalSpacing, style.verticalSpacing)
                      && readField(*dict, keys::mirrorChildren, style.mirrorChildren);
    // The style may be partly filled by now. Dropping it keeps callers from mistaking a half-read
    // style for one that leaves those properties unset.
    if (!read)
        return std::nullopt;
    return style;
}

// Covers the same 19 fields that the defaulted equality compares, so equal styles feed the hasher
// the same sequence. Leaving a field out would merely add collisions, but mixing in something
// equality ignores would break hash lookups.
std::size_t qHash(const TopicStyle &style, std::size_t seed)
{
    return FieldHasher(seed)
        .add(style.maxLayoutWidth)
        .add(style.backgroundColor)
        .add(style.contentPadding)
        .add(style.fontName)
        .add(style.fontSize)
        .add(style.textColor)
        .add(style.textAlignment)
        .add(style.textUnderline)
        .add(style.textStrikethrough)
        .add(style.imageSize)
        .add(style.imagePosition)
        .add(style.imageTintColor)
        .add(style.borderColor)
        .add(style.borderWidth)
        .add(style.borderType)
        .add(style.shapeType)
        .add(style.horizontalSpacing)
        .add(style.verticalSpacing)
        .add(style.mirrorChildren)
        .result();
}

} // namespace corvantis
