#include "inspector/StyleFieldRows.h"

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
template <typename T>
std::function<std::optional<T>(const Topic &)> styleRead(std::optional<T> TopicStyle::*member)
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
template <typename T>
std::function<std::optional<T>(const Topic &)> branchRead(std::optional<T> BranchStyle::*member)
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
    const char *context = "TopicShapeTypeInspectorView";
    QList<ChoiceOption> options = {
        //: Menu/Toolbar: Action to select the line shape type.
        {QCoreApplication::translate(context, "Line"), QStringLiteral("minus"), {}},
        //: Menu/Toolbar: Action to select the rectangle shape type.
        {QCoreApplication::translate(context, "Rectangle"), QStringLiteral("squareshape"), {}},
        //: Menu/Toolbar: Action to select the rounded shape type.
        {QCoreApplication::translate(context, "Rounded"), QStringLiteral("rectangle"), {}},
        //: Menu/Toolbar: Action to select the pill shape type.
        {QCoreApplication::translate(context, "Pill"), QStringLiteral("capsule"), {}},
        //: Menu/Toolbar: Action to select the ellipse shape type.
        {QCoreApplication::translate(context, "Ellipse"), QStringLiteral("oval"), {}},
    };
    return new ChoiceFieldInspector(
        QStringLiteral("shapeType"),
        //: Picker: Label.
        QCoreApplication::translate(context, "Style"),
        //: Picker: Help.
        QCoreApplication::translate(context, "Choose a shape style for the topic border."),
        enumField<TopicShapeType>(std::move(options),
                                  {TopicShapeType::line, TopicShapeType::rectangle, TopicShapeType::rounded,
                                   TopicShapeType::pill, TopicShapeType::ellipse},
                                  styleRead(&TopicStyle::shapeType), styleWrite(&TopicStyle::shapeType)),
        parent);
}

FieldInspector *makeBackgroundColorInspector(QWidget *parent)
{
    const char *context = "TopicBackgroundColorInspectorView";
    return new ColorFieldInspector(QStringLiteral("backgroundColor"),
                                   //: Picker: Label.
                                   QCoreApplication::translate(context, "Fill Color"),
                                   //: Picker: Help.
                                   QCoreApplication::translate(context, "Choose a color for the topic background."),
                                   styleRead(&TopicStyle::backgroundColor), styleWrite(&TopicStyle::backgroundColor),
                                   ColorFieldInspector::NoColor::ignored, parent);
}

FieldInspector *makeBorderTypeInspector(QWidget *parent)
{
    const char *context = "TopicBorderTypeInspectorView";
    QList<ChoiceOption> options = {
        //: Menu/Toolbar: Action to select the solid border type.
        {QCoreApplication::translate(context, "Solid"), QStringLiteral("TopicBorderTypeSolidTemplate"), {}},
        //: Menu/Toolbar: Action to select the dashed border type.
        {QCoreApplication::translate(context, "Dashed"), QStringLiteral("TopicBorderTypeDashedTemplate"), {}},
        //: Menu/Toolbar: Action to select the dotted border type.
        {QCoreApplication::translate(context, "Dotted"), QStringLiteral("TopicBorderTypeDottedTemplate"), {}},
    };
    return new ChoiceFieldInspector(
        QStringLiteral("borderType"),
        //: Picker: Label.
        QCoreApplication::translate(context, "Style"),
        //: Picker: Help.
        QCoreApplication::translate(context, "Choose a line style for the topic border."),
        enumField<TopicBorderType>(std::move(options),
                                   {TopicBorderType::solid, TopicBorderType::dashed, TopicBorderType::dotted},
                                   styleRead(&TopicStyle::borderType), styleWrite(&TopicStyle::borderType)),
        parent);
}

FieldInspector *makeBorderColorInspector(QWidget *parent)
{
    const char *context = "TopicBorderColorInspectorView";
    return new ColorFieldInspector(QStringLiteral("borderColor"),
                                   //: Picker: Label.
                                   QCoreApplication::translate(context, "Color"),
                                   //: Picker: Help.
                                   QCoreApplication::translate(context, "Choose a color for the topic border."),
                                   styleRead(&TopicStyle::borderColor), styleWrite(&TopicStyle::borderColor),
                                   ColorFieldInspector::NoColor::clearsField, parent);
}

FieldInspector *makeBorderWidthInspector(QWidget *parent)
{
    const char *context = "TopicBorderWidthInspectorView";
    const auto write = styleWrite(&TopicStyle::borderWidth);
    return new NumberFieldInspector(
        QStringLiteral("borderWidth"),
        //: Picker: Label.
        QCoreApplication::translate(context, "Width"),
        //: Picker: Help.
        QCoreApplication::translate(context, "Set the width of the topic border."), {0, 8, 0, kDrawnMaximum},
        styleRead(&TopicStyle::borderWidth),
        [write](Topic &topic, double width, const CanvasItem &) { write(topic, width); }, parent);
}

FieldInspector *makeFontSizeInspector(QWidget *parent)
{
    const char *context = "TopicFontSizeInspectorView";
    const auto write = styleWrite(&TopicStyle::fontSize);
    return new NumberFieldInspector(
        QStringLiteral("fontSize"),
        //: TextField: Label.
        QCoreApplication::translate(context, "Size"),
        //: TextField: Help.
        QCoreApplication::translate(context, "Set the font size."), {1, 1000, 1, kDrawnMaximum},
        styleRead(&TopicStyle::fontSize),
        [write](Topic &topic, double size, const CanvasItem &) { write(topic, size); }, parent);
}

FieldInspector *makeTextColorInspector(QWidget *parent)
{
    const char *context = "TopicTextColorInspectorView";
    return new ColorFieldInspector(QStringLiteral("textColor"),
                                   //: TextField: Label.
                                   QCoreApplication::translate(context, "Color"),
                                   //: Tooltip/Help.
                                   QCoreApplication::translate(context, "Choose a color for the topic text."),
                                   styleRead(&TopicStyle::textColor), styleWrite(&TopicStyle::textColor),
                                   ColorFieldInspector::NoColor::ignored, parent);
}

FieldInspector *makeTextAlignmentInspector(QWidget *parent)
{
    const char *context = "TopicTextAlignmentInspectorView";
    QList<ChoiceOption> options = {
        //: Picker: Action to align text to the left.
        {QCoreApplication::translate(context, "Align text to the left."), QStringLiteral("text.alignleft"), {}},
        //: Picker: Action to align text to the center.
        {QCoreApplication::translate(context, "Align text to the center."), QStringLiteral("text.aligncenter"), {}},
        //: Picker: Action to align text to the right.
        {QCoreApplication::translate(context, "Align text to the right."), QStringLiteral("text.alignright"), {}},
        //: Picker: Action to justify the text.
        {QCoreApplication::translate(context, "Justify text (align to the left and the right)."),
         QStringLiteral("text.justify"),
         {}},
    };
    //: Undo: Name of the text alignment change.
    return new SegmentFieldInspector(
        QStringLiteral("textAlignment"), QCoreApplication::translate(context, "Text Alignment"),
        enumField<TopicTextAlignment>(std::move(options),
                                      {TopicTextAlignment::left, TopicTextAlignment::center, TopicTextAlignment::right,
                                       TopicTextAlignment::justified},
                                      styleRead(&TopicStyle::textAlignment), styleWrite(&TopicStyle::textAlignment)),
        parent);
}

FieldInspector *makeImageColorInspector(QWidget *parent)
{
    const char *context = "TopicImageColorInspectorView";
    return new ColorFieldInspector(QStringLiteral("imageTintColor"),
                                   //: Picker: Label.
                                   QCoreApplication::translate(context, "Color"),
                                   //: Picker: Help.
                                   QCoreApplication::translate(context, "Choose a color for the topic image."),
                                   styleRead(&TopicStyle::imageTintColor), styleWrite(&TopicStyle::imageTintColor),
                                   ColorFieldInspector::NoColor::ignored, parent);
}

FieldInspector *makeImagePositionInspector(QWidget *parent)
{
    const char *context = "TopicImagePositionInspectorView";
    QList<ChoiceOption> options = {
        //: Menu/Toolbar: Action to select the leading image position.
        {QCoreApplication::translate(context, "Leading"), QStringLiteral("rectangle.leadingthird.inset.filled"), {}},
        //: Menu/Toolbar: Action to select the top image position.
        {QCoreApplication::translate(context, "Top"), QStringLiteral("rectangle.topthird.inset.filled"), {}},
        //: Menu/Toolbar: Action to select the trailing image position.
        {QCoreApplication::translate(context, "Trailing"), QStringLiteral("rectangle.trailingthird.inset.filled"), {}},
        //: Menu/Toolbar: Action to select the bottom image position
        {QCoreApplication::translate(context, "Bottom"), QStringLiteral("rectangle.bottomthird.inset.filled"), {}},
    };
    return new ChoiceFieldInspector(
        QStringLiteral("imagePosition"),
        //: Picker: Label.
        QCoreApplication::translate(context, "Position"),
        //: Picker: Help.
        QCoreApplication::translate(context, "Choose an alignment for the topic image."),
        enumField<TopicImagePosition>(std::move(options),
                                      {TopicImagePosition::leading, TopicImagePosition::top,
                                       TopicImagePosition::trailing, TopicImagePosition::bottom},
                                      styleRead(&TopicStyle::imagePosition), styleWrite(&TopicStyle::imagePosition)),
        parent);
}

FieldInspector *makeImageSizeInspector(QWidget *parent)
{
    const char *context = "TopicImageSizeInspectorView";
    QList<ChoiceOption> options = {
        //: Menu/Toolbar: Action to select the mini image size.
        {QCoreApplication::translate(context, "Mini"), {}, QStringLiteral("Mini")},
        //: Menu/Toolbar: Action to select the small image size.
        {QCoreApplication::translate(context, "Small"), {}, QStringLiteral("Small")},
        //: Menu/Toolbar: Action to select the regular image size.
        {QCoreApplication::translate(context, "Regular"), {}, QStringLiteral("Regular")},
        //: Menu/Toolbar: Action to select the large image size.
        {QCoreApplication::translate(context, "Large"), {}, QStringLiteral("Large")},
        //: Menu/Toolbar: Action to select the presentation image size.
        {QCoreApplication::translate(context, "Presentation"), {}, QStringLiteral("Presentation"), true},
    };
    // The raw values are numbers: the texts are the case names.
    return new ChoiceFieldInspector(
        QStringLiteral("imageSize"),
        //: Picker: Label.
        QCoreApplication::translate(context, "Size"),
        //: Picker: Help.
        QCoreApplication::translate(context, "Choose a size for the topic image."),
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
    const char *context = "BranchTypeInspectorView";
    QList<ChoiceOption> options = {
        //: Picker: Action to select the Angular branch type.
        {QCoreApplication::translate(context, "Angular"), QStringLiteral("BranchTypeAngularTemplate"), {}},
        //: Picker: Action to select the Curved branch type.
        {QCoreApplication::translate(context, "Curved"), QStringLiteral("BranchTypeCurvedTemplate"), {}},
        //: Picker: Action to select the Linear branch type.
        {QCoreApplication::translate(context, "Linear"), QStringLiteral("BranchTypeLinearTemplate"), {}},
        //: Picker: Action to select the Rounded branch type.
        {QCoreApplication::translate(context, "Rounded"), QStringLiteral("BranchTypeRoundedTemplate"), {}},
    };
    return new ChoiceFieldInspector(
        QStringLiteral("branchType"),
        //: Picker: Label.
        QCoreApplication::translate(context, "Type"),
        //: Picker: Help.
        QCoreApplication::translate(context, "Choose a style for the branch."),
        enumField<BranchType>(std::move(options),
                              {BranchType::angular, BranchType::curved, BranchType::linear, BranchType::rounded},
                              branchRead(&BranchStyle::type), branchWrite(&BranchStyle::type)),
        parent);
}

FieldInspector *makeBranchLineTypeInspector(QWidget *parent)
{
    const char *context = "BranchLineTypeInspectorView";
    QList<ChoiceOption> options = {
        //: Picker: Action to select the Solid branch line type.
        {QCoreApplication::translate(context, "Solid"), QStringLiteral("BranchLineTypeSolidTemplate"), {}},
        //: Picker: Action to select the Dashed branch line type.
        {QCoreApplication::translate(context, "Dashed"), QStringLiteral("BranchLineTypeDashedTemplate"), {}},
        //: Picker: Action to select the Dotted branch line type.
        {QCoreApplication::translate(context, "Dotted"), QStringLiteral("BranchLineTypeDottedTemplate"), {}},
    };
    return new ChoiceFieldInspector(
        QStringLiteral("branchLineType"),
        //: Picker: Label.
        QCoreApplication::translate(context, "Style"),
        //: Picker: Help.
        QCoreApplication::translate(context, "Choose a line style for the branch."),
        enumField<BranchLineType>(std::move(options),
                                  {BranchLineType::solid, BranchLineType::dashed, BranchLineType::dotted},
                                  branchRead(&BranchStyle::lineType), branchWrite(&BranchStyle::lineType)),
        parent);
}

FieldInspector *makeBranchLineColorInspector(QWidget *parent)
{
    const char *context = "BranchLineColorInspectorView";
    return new ColorFieldInspector(QStringLiteral("branchLineColor"),
                                   //: Picker: Label.
                                   QCoreApplication::translate(context, "Color"),
                                   //: Picker: Help.
                                   QCoreApplication::translate(context, "Choose a color for the branch line."),
                                   branchRead(&BranchStyle::lineColor), branchWrite(&BranchStyle::lineColor),
                                   ColorFieldInspector::NoColor::ignored, parent);
}

FieldInspector *makeBranchLineWidthInspector(QWidget *parent)
{
    const char *context = "BranchLineWidthInspectorView";
    return new NumberFieldInspector(
        QStringLiteral("branchLineWidth"),
        //: Picker: Label.
        QCoreApplication::translate(context, "Width"),
        //: Picker: Help.
        QCoreApplication::translate(context, "Set the width of the branch line; the branches below follow it."),
        {1, 8, 0, kDrawnMaximum}, branchRead(&BranchStyle::lineWidth),
        // The whole subtree takes widths derived from the new one.
        [](Topic &topic, double width, const CanvasItem &) { topic.setBranchLineWidth(width); }, parent);
}

FieldInspector *makeBranchAutomaticWidthInspector(QWidget *parent)
{
    const char *context = "BranchAutomaticWidthInspectorView";
    return new FlagFieldInspector(
        QStringLiteral("branchAutoLineWidth"),
        //: Text: Title.
        QCoreApplication::translate(context, "Automatic Width"), QString(), branchRead(&BranchStyle::autoLineWidth),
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
    const char *context = "TopicMirrorChildrenInspectorView";
    const auto write = styleWrite(&TopicStyle::mirrorChildren);
    return new FlagFieldInspector(
        QStringLiteral("mirrorChildren"),
        //: Text: Title.
        QCoreApplication::translate(context, "Mirror Child Topics"),
        //: Text: Help.
        QCoreApplication::translate(context,
                                    "Select to mirror the topic's children to the opposite side when moved."),
        styleRead(&TopicStyle::mirrorChildren), [write](Topic &topic, bool on, const CanvasItem &) { write(topic, on); },
        parent);
}

} // namespace corvantis
