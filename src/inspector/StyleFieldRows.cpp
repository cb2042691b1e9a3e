#include "inspector/StyleFieldRows.h"

#include "canvas/view/BranchPath.h"
#include "canvas/view/TopicLabel.h"
#include "canvas/view/TopicShape.h"
#include "inspector/ChoiceFieldInspector.h"
#include "inspector/ColorFieldInspector.h"
#include "inspector/FlagFieldInspector.h"
#include "inspector/NumberFieldInspector.h"
#include "inspector/SegmentFieldInspector.h"

#include <QCoreApplication>

#include <cmath>

namespace corvantis {

namespace {

// A field of the topic's style; a topic without a style gets none.
template <typename T> std::function<std::optional<T>(const Topic &)> styleRead(std::optional<T> TopicStyle::*member)
{
    return [member](const Topic &topic) { return topic.style ? (*topic.style).*member : std::nullopt; };
}

template <typename T>
std::function<void(Topic &, const std::optional<T> &)> styleWrite(std::optional<T> TopicStyle::*member)
{
    return [member](Topic &topic, const std::optional<T> &value) {
        if (topic.style)
            (*topic.style).*member = value;
    };
}

// A field of the style of the topic's branch; no record is ever created.
template <typename T> std::function<std::optional<T>(const Topic &)> branchRead(std::optional<T> BranchStyle::*member)
{
    return [member](const Topic &topic) -> std::optional<T> {
        if (!topic.branch || !topic.branch->style)
            return std::nullopt;
        return *topic.branch->style.*member;
    };
}

template <typename T>
std::function<void(Topic &, const std::optional<T> &)> branchWrite(std::optional<T> BranchStyle::*member)
{
    return [member](Topic &topic, const std::optional<T> &value) {
        if (topic.branch && topic.branch->style)
            *topic.branch->style.*member = value;
    };
}

template <typename Enum>
ChoiceField enumField(QList<ChoiceOption> options, QList<Enum> values,
                      std::function<std::optional<Enum>(const Topic &)> read,
                      std::function<void(Topic &, const std::optional<Enum> &)> write)
{
    for (qsizetype i = 0; i < options.size() && i < values.size(); ++i)
        options[i].valueText = capitalizedRawValue(QString(rawValue(values[i])));
    return enumChoiceField<Enum>(std::move(options), std::move(values), std::move(read),
                                 [write](Topic &topic, Enum value) { write(topic, value); });
}

// The canvas draws widths up to 1000 and sizes from 1 to 1000.
constexpr double kDrawnMaximum = 1000;

} // namespace

FieldInspector *makeShapeTypeInspector(QWidget *parent)
{
    QList<ChoiceOption> options = {
        //: Menu/Toolbar: Action to select the line shape type.
        {QCoreApplication::translate("TopicShapeTypeInspectorView", "Line"), QStringLiteral("minus")},
        //: Menu/Toolbar: Action to select the rectangle shape type.
        {QCoreApplication::translate("TopicShapeTypeInspectorView", "Rectangle"), QStringLiteral("squareshape")},
        //: Menu/Toolbar: Action to select the rounded shape type.
        {QCoreApplication::translate("TopicShapeTypeInspectorView", "Rounded"), QStringLiteral("rectangle")},
        //: Menu/Toolbar: Action to select the pill shape type.
        {QCoreApplication::translate("TopicShapeTypeInspectorView", "Pill"), QStringLiteral("capsule")},
        //: Menu/Toolbar: Action to select the ellipse shape type.
        {QCoreApplication::translate("TopicShapeTypeInspectorView", "Ellipse"), QStringLiteral("oval")},
    };
    return new ChoiceFieldInspector(
        QStringLiteral("shapeType"),
        //: Picker: Label.
        QCoreApplication::translate("TopicShapeTypeInspectorView", "Style"),
        //: Picker: Help.
        QCoreApplication::translate("TopicShapeTypeInspectorView", "Choose a shape style for the topic border."),
        enumField<TopicShapeType>(std::move(options),
                                  {TopicShapeType::line, TopicShapeType::rectangle, TopicShapeType::rounded,
                                   TopicShapeType::pill, TopicShapeType::ellipse},
                                  styleRead(&TopicStyle::shapeType), styleWrite(&TopicStyle::shapeType)),
        parent);
}

FieldInspector *makeBackgroundColorInspector(QWidget *parent)
{
    return new ColorFieldInspector(
        QStringLiteral("backgroundColor"),
        //: Picker: Label.
        QCoreApplication::translate("TopicBackgroundColorInspectorView", "Fill Color"),
        //: Picker: Help.
        QCoreApplication::translate("TopicBackgroundColorInspectorView", "Choose a color for the topic background."),
        styleRead(&TopicStyle::backgroundColor), styleWrite(&TopicStyle::backgroundColor),
        ColorFieldInspector::NoColor::ignored, parent);
}

FieldInspector *makeBorderTypeInspector(QWidget *parent)
{
    QList<ChoiceOption> options = {
        //: Menu/Toolbar: Action to select the solid border type.
        {QCoreApplication::translate("TopicBorderTypeInspectorView", "Solid"),
         QStringLiteral("TopicBorderTypeSolidTemplate")},
        //: Menu/Toolbar: Action to select the dashed border type.
        {QCoreApplication::translate("TopicBorderTypeInspectorView", "Dashed"),
         QStringLiteral("TopicBorderTypeDashedTemplate")},
        //: Menu/Toolbar: Action to select the dotted border type.
        {QCoreApplication::translate("TopicBorderTypeInspectorView", "Dotted"),
         QStringLiteral("TopicBorderTypeDottedTemplate")},
    };
    return new ChoiceFieldInspector(
        QStringLiteral("borderType"),
        //: Picker: Label.
        QCoreApplication::translate("TopicBorderTypeInspectorView", "Style"),
        //: Picker: Help.
        QCoreApplication::translate("TopicBorderTypeInspectorView", "Choose a line style for the topic border."),
        enumField<TopicBorderType>(std::move(options),
                                   {TopicBorderType::solid, TopicBorderType::dashed, TopicBorderType::dotted},
                                   styleRead(&TopicStyle::borderType), styleWrite(&TopicStyle::borderType)),
        parent);
}

FieldInspector *makeBorderColorInspector(QWidget *parent)
{
    return new ColorFieldInspector(
        QStringLiteral("borderColor"),
        //: Picker: Label.
        QCoreApplication::translate("TopicBorderColorInspectorView", "Color"),
        //: Picker: Help.
        QCoreApplication::translate("TopicBorderColorInspectorView", "Choose a color for the topic border."),
        styleRead(&TopicStyle::borderColor), styleWrite(&TopicStyle::borderColor),
        ColorFieldInspector::NoColor::clearsField, parent);
}

FieldInspector *makeBorderWidthInspector(QWidget *parent)
{
    const auto write = styleWrite(&TopicStyle::borderWidth);
    return new NumberFieldInspector(
        QStringLiteral("borderWidth"),
        //: Picker: Label.
        QCoreApplication::translate("TopicBorderWidthInspectorView", "Width"),
        //: Picker: Help.
        QCoreApplication::translate("TopicBorderWidthInspectorView", "Set the width of the topic border."),
        {0, 8, 0, kDrawnMaximum}, styleRead(&TopicStyle::borderWidth),
        [](const Topic &topic) { return TopicShape::of(topic).borderWidth; },
        [write](Topic &topic, double width, const CanvasItem &) { write(topic, width); }, parent);
}

FieldInspector *makeFontSizeInspector(QWidget *parent)
{
    const auto write = styleWrite(&TopicStyle::fontSize);
    return new NumberFieldInspector(
        QStringLiteral("fontSize"),
        //: TextField: Label.
        QCoreApplication::translate("TopicFontSizeInspectorView", "Size"),
        //: TextField: Help.
        QCoreApplication::translate("TopicFontSizeInspectorView", "Set the font size."), {1, 1000, 1, kDrawnMaximum},
        styleRead(&TopicStyle::fontSize), [](const Topic &topic) { return TopicLabelStyle::of(topic).fontSize; },
        [write](Topic &topic, double size, const CanvasItem &) { write(topic, size); }, parent);
}

FieldInspector *makeTextColorInspector(QWidget *parent)
{
    return new ColorFieldInspector(
        QStringLiteral("textColor"),
        //: TextField: Label.
        QCoreApplication::translate("TopicTextColorInspectorView", "Color"),
        //: Tooltip/Help.
        QCoreApplication::translate("TopicTextColorInspectorView", "Choose a color for the topic text."),
        styleRead(&TopicStyle::textColor), styleWrite(&TopicStyle::textColor), ColorFieldInspector::NoColor::ignored,
        parent);
}

FieldInspector *makeTextAlignmentInspector(QWidget *parent)
{
    QList<ChoiceOption> options = {
        //: Picker: Action to align text to the left.
        {QCoreApplication::translate("TopicTextAlignmentInspectorView", "Align text to the left."),
         QStringLiteral("text.alignleft")},
        //: Picker: Action to align text to the center.
        {QCoreApplication::translate("TopicTextAlignmentInspectorView", "Align text to the center."),
         QStringLiteral("text.aligncenter")},
        //: Picker: Action to align text to the right.
        {QCoreApplication::translate("TopicTextAlignmentInspectorView", "Align text to the right."),
         QStringLiteral("text.alignright")},
        //: Picker: Action to justify the text.
        {QCoreApplication::translate("TopicTextAlignmentInspectorView",
                                     "Justify text (align to the left and the right)."),
         QStringLiteral("text.justify")},
    };
    //: Undo: Name of the text alignment change.
    return new SegmentFieldInspector(
        QStringLiteral("textAlignment"),
        QCoreApplication::translate("TopicTextAlignmentInspectorView", "Text Alignment"),
        enumField<TopicTextAlignment>(std::move(options),
                                      {TopicTextAlignment::left, TopicTextAlignment::center, TopicTextAlignment::right,
                                       TopicTextAlignment::justified},
                                      styleRead(&TopicStyle::textAlignment), styleWrite(&TopicStyle::textAlignment)),
        parent);
}

FieldInspector *makeImageColorInspector(QWidget *parent)
{
    return new ColorFieldInspector(
        QStringLiteral("imageTintColor"),
        //: Picker: Label.
        QCoreApplication::translate("TopicImageColorInspectorView", "Color"),
        //: Picker: Help.
        QCoreApplication::translate("TopicImageColorInspectorView", "Choose a color for the topic image."),
        styleRead(&TopicStyle::imageTintColor), styleWrite(&TopicStyle::imageTintColor),
        ColorFieldInspector::NoColor::ignored, parent);
}

FieldInspector *makeImagePositionInspector(QWidget *parent)
{
    QList<ChoiceOption> options = {
        //: Menu/Toolbar: Action to select the leading image position.
        {QCoreApplication::translate("TopicImagePositionInspectorView", "Leading"),
         QStringLiteral("rectangle.leadingthird.inset.filled")},
        //: Menu/Toolbar: Action to select the top image position.
        {QCoreApplication::translate("TopicImagePositionInspectorView", "Top"),
         QStringLiteral("rectangle.topthird.inset.filled")},
        //: Menu/Toolbar: Action to select the trailing image position.
        {QCoreApplication::translate("TopicImagePositionInspectorView", "Trailing"),
         QStringLiteral("rectangle.trailingthird.inset.filled")},
        //: Menu/Toolbar: Action to select the bottom image position
        {QCoreApplication::translate("TopicImagePositionInspectorView", "Bottom"),
         QStringLiteral("rectangle.bottomthird.inset.filled")},
    };
    return new ChoiceFieldInspector(
        QStringLiteral("imagePosition"),
        //: Picker: Label.
        QCoreApplication::translate("TopicImagePositionInspectorView", "Position"),
        //: Picker: Help.
        QCoreApplication::translate("TopicImagePositionInspectorView", "Choose an alignment for the topic image."),
        enumField<TopicImagePosition>(std::move(options),
                                      {TopicImagePosition::leading, TopicImagePosition::top,
                                       TopicImagePosition::trailing, TopicImagePosition::bottom},
                                      styleRead(&TopicStyle::imagePosition), styleWrite(&TopicStyle::imagePosition)),
        parent);
}

FieldInspector *makeImageSizeInspector(QWidget *parent)
{
    QList<ChoiceOption> options = {
        //: Menu/Toolbar: Action to select the mini image size.
        {QCoreApplication::translate("TopicImageSizeInspectorView", "Mini"), {}, QStringLiteral("Mini")},
        //: Menu/Toolbar: Action to select the small image size.
        {QCoreApplication::translate("TopicImageSizeInspectorView", "Small"), {}, QStringLiteral("Small")},
        //: Menu/Toolbar: Action to select the regular image size.
        {QCoreApplication::translate("TopicImageSizeInspectorView", "Regular"), {}, QStringLiteral("Regular")},
        //: Menu/Toolbar: Action to select the large image size.
        {QCoreApplication::translate("TopicImageSizeInspectorView", "Large"), {}, QStringLiteral("Large")},
        //: Menu/Toolbar: Action to select the presentation image size.
        {QCoreApplication::translate("TopicImageSizeInspectorView", "Presentation"),
         {},
         QStringLiteral("Presentation"),
         true},
    };
    // The raw values are numbers: the texts are the case names.
    return new ChoiceFieldInspector(
        QStringLiteral("imageSize"),
        //: Picker: Label.
        QCoreApplication::translate("TopicImageSizeInspectorView", "Size"),
        //: Picker: Help.
        QCoreApplication::translate("TopicImageSizeInspectorView", "Choose a size for the topic image."),
        enumChoiceField<TopicImageSize>(std::move(options),
                                        {TopicImageSize::mini, TopicImageSize::small, TopicImageSize::regular,
                                         TopicImageSize::large, TopicImageSize::presentation},
                                        styleRead(&TopicStyle::imageSize),
                                        [](Topic &topic, TopicImageSize size) {
                                            if (topic.style)
                                                topic.style->imageSize = size;
                                        }),
        parent);
}

FieldInspector *makeBranchTypeInspector(QWidget *parent)
{
    QList<ChoiceOption> options = {
        //: Picker: Action to select the Angular branch type.
        {QCoreApplication::translate("BranchTypeInspectorView", "Angular"),
         QStringLiteral("BranchTypeAngularTemplate")},
        //: Picker: Action to select the Curved branch type.
        {QCoreApplication::translate("BranchTypeInspectorView", "Curved"), QStringLiteral("BranchTypeCurvedTemplate")},
        //: Picker: Action to select the Linear branch type.
        {QCoreApplication::translate("BranchTypeInspectorView", "Linear"), QStringLiteral("BranchTypeLinearTemplate")},
        //: Picker: Action to select the Rounded branch type.
        {QCoreApplication::translate("BranchTypeInspectorView", "Rounded"),
         QStringLiteral("BranchTypeRoundedTemplate")},
    };
    return new ChoiceFieldInspector(
        QStringLiteral("branchType"),
        //: Picker: Label.
        QCoreApplication::translate("BranchTypeInspectorView", "Type"),
        //: Picker: Help.
        QCoreApplication::translate("BranchTypeInspectorView", "Choose a style for the branch."),
        enumField<BranchType>(std::move(options),
                              {BranchType::angular, BranchType::curved, BranchType::linear, BranchType::rounded},
                              branchRead(&BranchStyle::type), branchWrite(&BranchStyle::type)),
        parent);
}

FieldInspector *makeBranchLineTypeInspector(QWidget *parent)
{
    QList<ChoiceOption> options = {
        //: Picker: Action to select the Solid branch line type.
        {QCoreApplication::translate("BranchLineTypeInspectorView", "Solid"),
         QStringLiteral("BranchLineTypeSolidTemplate")},
        //: Picker: Action to select the Dashed branch line type.
        {QCoreApplication::translate("BranchLineTypeInspectorView", "Dashed"),
         QStringLiteral("BranchLineTypeDashedTemplate")},
        //: Picker: Action to select the Dotted branch line type.
        {QCoreApplication::translate("BranchLineTypeInspectorView", "Dotted"),
         QStringLiteral("BranchLineTypeDottedTemplate")},
    };
    return new ChoiceFieldInspector(
        QStringLiteral("branchLineType"),
        //: Picker: Label.
        QCoreApplication::translate("BranchLineTypeInspectorView", "Style"),
        //: Picker: Help.
        QCoreApplication::translate("BranchLineTypeInspectorView", "Choose a line style for the branch."),
        enumField<BranchLineType>(std::move(options),
                                  {BranchLineType::solid, BranchLineType::dashed, BranchLineType::dotted},
                                  branchRead(&BranchStyle::lineType), branchWrite(&BranchStyle::lineType)),
        parent);
}

FieldInspector *makeBranchLineColorInspector(QWidget *parent)
{
    return new ColorFieldInspector(
        QStringLiteral("branchLineColor"),
        //: Picker: Label.
        QCoreApplication::translate("BranchLineColorInspectorView", "Color"),
        //: Picker: Help.
        QCoreApplication::translate("BranchLineColorInspectorView", "Choose a color for the branch line."),
        branchRead(&BranchStyle::lineColor), branchWrite(&BranchStyle::lineColor),
        ColorFieldInspector::NoColor::ignored, parent);
}

FieldInspector *makeBranchLineWidthInspector(QWidget *parent)
{
    return new NumberFieldInspector(
        QStringLiteral("branchLineWidth"),
        //: Picker: Label.
        QCoreApplication::translate("BranchLineWidthInspectorView", "Width"),
        //: Picker: Help.
        QCoreApplication::translate("BranchLineWidthInspectorView",
                                    "Set the width of the branch line; the branches below follow it."),
        {1, 8, 0, kDrawnMaximum}, branchRead(&BranchStyle::lineWidth),
        [](const Topic &topic) { return branchLineWidth(topic.branch); },
        // The whole subtree takes widths derived from the new one.
        [](Topic &topic, double width, const CanvasItem &) { topic.setBranchLineWidth(width); }, parent);
}

FieldInspector *makeBranchAutomaticWidthInspector(QWidget *parent)
{
    return new FlagFieldInspector(
        QStringLiteral("branchAutoLineWidth"),
        //: Text: Title.
        QCoreApplication::translate("BranchAutomaticWidthInspectorView", "Automatic Width"), QString(),
        branchRead(&BranchStyle::autoLineWidth),
        [](Topic &topic, bool on, const CanvasItem &item) {
            topic.setAutoLineWidth(on);
            // The widths below are derived again from the width the topic
            // had before the change.
            const std::optional<double> width = branchRead(&BranchStyle::lineWidth)(item.proxy->topic);
            if (width && std::isfinite(*width))
                topic.setBranchLineWidth(std::clamp(*width, 0.0, kDrawnMaximum));
        },
        parent);
}

FieldInspector *makeMirrorChildrenInspector(QWidget *parent)
{
    const auto write = styleWrite(&TopicStyle::mirrorChildren);
    return new FlagFieldInspector(
        QStringLiteral("mirrorChildren"),
        //: Text: Title.
        QCoreApplication::translate("TopicMirrorChildrenInspectorView", "Mirror Child Topics"),
        //: Text: Help.
        QCoreApplication::translate("TopicMirrorChildrenInspectorView",
                                    "Select to mirror the topic's children to the opposite side when moved."),
        styleRead(&TopicStyle::mirrorChildren),
        [write](Topic &topic, bool on, const CanvasItem &) { write(topic, on); }, parent);
}

} // namespace corvantis
