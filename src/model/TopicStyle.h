#pragma once

#include "model/StyleEnums.h"
#include "platform/plist/PlistValue.h"

#include <QColor>
#include <QString>

#include <cstddef>
#include <optional>

namespace corvantis {

// The visual style of one topic. An absent field means the style does not set
// that property.
struct TopicStyle
{
    std::optional<double> maxLayoutWidth;
    std::optional<QColor> backgroundColor;
    std::optional<double> contentPadding;
    std::optional<QString> fontName;
    std::optional<double> fontSize;
    std::optional<QColor> textColor;
    std::optional<TopicTextAlignment> textAlignment;
    std::optional<bool> textUnderline;
    std::optional<bool> textStrikethrough;
    std::optional<TopicImageSize> imageSize;
    std::optional<TopicImagePosition> imagePosition;
    std::optional<QColor> imageTintColor;
    std::optional<QColor> borderColor;
    std::optional<double> borderWidth;
    std::optional<TopicBorderType> borderType;
    std::optional<TopicShapeType> shapeType;
    std::optional<double> horizontalSpacing;
    std::optional<double> verticalSpacing;
    // When the topic moves to the other side of its parent, its children are
    // mirrored to the opposite side.
    std::optional<bool> mirrorChildren;

    bool operator==(const TopicStyle &) const = default;

    plist::Value toPlist() const;
    // A bad "Image Size" or "Image Position" leaves that field absent; any
    // other value of the wrong kind fails the style.
    static std::optional<TopicStyle> fromPlist(const plist::Value &value);
};

std::size_t qHash(const TopicStyle &style, std::size_t seed = 0);

} // namespace corvantis
