#pragma once

#include "model/StyleEnums.h"
#include "model/Theme.h"

#include <QColor>
#include <QFontMetricsF>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <optional>

class QPainter;

namespace corvantis {

// One sample topic of a theme preview.
struct PreviewTopic
{
    QRectF frame;
    // Where the placeholder bar standing for the text lies.
    QRectF textFrame;
    QColor textColor = Qt::transparent;
    QColor backgroundColor = Qt::transparent;
    QColor borderColor = Qt::transparent;
    double borderWidth = 0;
    TopicShapeType shapeType = TopicShapeType::line;
    TopicBorderType borderType = TopicBorderType::solid;

    // The outline (nothing for "line") and its pen (nothing at width 0).
    QPainterPath outline() const;
    std::optional<QPen> borderPen() const;
};

struct PreviewBranch
{
    QPainterPath path;
    std::optional<QPen> pen;
};

// The miniature sample map of a theme: a floating topic with topics 4 to 6
// on its left and 1 to 3 on its right, each joined to it by a branch.
struct ThemePreviewScene
{
    // The stored theme's background over white, when it has one.
    std::optional<QColor> fill;
    PreviewTopic floatingTopic;
    // Topics 1 to 6, and the branch to each.
    std::array<PreviewTopic, 6> topics;
    std::array<PreviewBranch, 6> branches;
};

// The colour of sample topic `number` (1 to 6) and its branch: template
// colour number - 1, else the first, else black.
QColor previewTemplateColor(const std::optional<QList<QColor>> &templateColors, int number);
// How far below a topic's middle its branch ends: 10 for the "line" shape.
double previewLineShapeOffset(const Theme &theme);
// Half the branch style's width, at least 1.
double previewBranchWidth(const Theme &theme);
// One opaque colour: `color` laid over white.
QColor overWhite(const QColor &color);

// The sample laid out in a preview of `size`, its topics measured with
// `metrics`; `storedBackground` is the background of the theme as stored.
ThemePreviewScene themePreviewScene(const Theme &theme, const QSizeF &size, const QFontMetricsF &metrics,
                                    const std::optional<QColor> &storedBackground);

// The font the sample topics are measured and drawn with.
QFont previewCaptionFont();

// Paints the scene (without any selection outline) clipped to the preview's
// rounded rectangle.
void paintThemePreview(QPainter &painter, const ThemePreviewScene &scene, const QRectF &bounds);

// The preview's rounded outline.
QPainterPath previewClipPath(const QRectF &bounds);

} // namespace corvantis
