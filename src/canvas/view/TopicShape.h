#pragma once

#include "model/StyleEnums.h"
#include "model/Topic.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <optional>

namespace corvantis {

// The outline, fill and border of one topic, worked out from its style with
// the canvas defaults for what the style leaves out (a rounded shape, white
// fill, a solid border of width 0 in the accent colour).
struct TopicShape
{
    // The declared outline.
    TopicShapeType type = TopicShapeType::rounded;
    // A "line" topic has no fill and no visible border.
    bool isLine = false;
    // The style's background over `fillBaseColor`; both transparent for a
    // "line" topic.
    QColor fillColor;
    QColor fillBaseColor;

    bool borderActive = true;
    TopicBorderType borderType = TopicBorderType::solid;
    QColor borderColor;
    // Also the padding the border adds around the content: half on each edge,
    // whether or not the border shows.
    double borderWidth = 0;

    static TopicShape of(const Topic &topic);

    // The corner radius of the declared outline (0 where it has none).
    static double declaredCornerRadius(TopicShapeType type);

    // The outline for `frame`, concentric with the shape declared on the
    // larger `declared` frame: a rounded outline loses the distance between
    // the two frames from its radius (the smaller of the horizontal and
    // vertical distance, never below 0); a capsule and an ellipse fit the
    // frame, a rectangle is the frame.
    QPainterPath path(const QRectF &declared, const QRectF &frame) const;
    // How far in from each corner of `frame`, across and down, the outline
    // `path` makes for it crosses the corner's diagonal: 0 for a rectangle,
    // nothing for a capsule and an ellipse, which have no straight sides.
    std::optional<double> cornerInset(const QRectF &declared, const QRectF &frame) const;
    // The outline of the type filling `frame`; a rounded one (and a line's)
    // with corners of `cornerRadius`.
    QPainterPath outline(const QRectF &frame, double cornerRadius) const;

    // The border's pen, or nothing when no border shows (a "line" topic, or a
    // width that is not above 0).
    std::optional<QPen> borderPen() const;
};

// A rounded rectangle whose corners bend in gradually: the straight edges run
// into the corner curves with no jump in curvature. The radius is reduced as
// far as the rectangle's size needs.
QPainterPath continuousRoundedRect(const QRectF &rect, double radius);

} // namespace corvantis
