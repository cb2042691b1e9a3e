#pragma once

#include "canvas/state/Canvas.h"
#include "canvas/state/CanvasItem.h"
#include "canvas/state/WindowContext.h"
#include "canvas/view/TopicItemEnvironment.h"

#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRectF>

class QPainter;
class QPrinter;

namespace corvantis {

class BranchItem;
class CanvasContentItem;
class DocumentModel;

// The map of a document drawn on its own, for printing and pictures: a
// scene of the canvas's own topic and branch items at zoom 1, as the
// document is when it is made, with no selection, toolbar, badge or editor
// and folded subtrees hidden. Scene units are points; the root topics are
// placed around the scene origin, as on the canvas.
class MapPicture
{
public:
    // Pictures larger than this many pixels are scaled down to it.
    static constexpr qint64 kMaximumPixels = 64'000'000;
    // The side of the blank picture of a map without topics.
    static constexpr int kBlankSide = 64;

    explicit MapPicture(DocumentModel *model);
    // The given topics as the roots, each with its subtree, in the model's
    // environment (its images and theme).
    MapPicture(DocumentModel *model, const QList<Topic> &roots);
    ~MapPicture();
    MapPicture(const MapPicture &) = delete;
    MapPicture &operator=(const MapPicture &) = delete;

    // Every drawn topic in canvas order, frames in scene coordinates.
    const QList<CanvasItem> &items() const { return m_items; }
    // What the map covers, with a small margin; empty without topics.
    QRectF mapRect() const;
    // The union of the boxes of the topics with these identifiers; empty
    // when none of them is drawn.
    QRectF boxesRect(const QSet<QString> &identifiers) const;
    // The union of the boxes of every drawn topic.
    QRectF boxesRect() const;

    // The rectangle drawn one pixel per point (fewer when it would exceed
    // kMaximumPixels) on a transparent background; the whole map without a
    // rectangle, a small blank picture for an empty one.
    QImage renderImage(const QRectF &rect) const;
    QImage renderImage() const;
    // The size in pixels renderImage gives the rectangle.
    static QSize imageSize(const QRectF &rect);
    // Draws the source rectangle into the target, in proportion and centred.
    void paint(QPainter &painter, const QRectF &target, const QRectF &source) const;
    // The whole map as vectors on one page, fitted to it and centred.
    // False when the printer could not be started.
    bool print(QPrinter &printer) const;

private:
    class Scene : public QGraphicsScene
    {
    public:
        // Draws the source rectangle of the top-level items, given in
        // stacking order, stretched into the target; nothing for an empty
        // source.
        void draw(QPainter &painter, const QRectF &target, const QRectF &source, QList<QGraphicsItem *> layers);
    };

    QObject m_owner;
    Canvas m_canvas;
    WindowContext m_context;
    TopicItemEnvironment m_environment;
    // Drawing the scene is not const in Qt, though it changes nothing.
    mutable Scene m_scene;
    BranchItem *m_branches;
    CanvasContentItem *m_content;
    QList<CanvasItem> m_items;
};

} // namespace corvantis
