#include "exchange/MapPicture.h"

#include "canvas/view/BranchItem.h"
#include "canvas/view/CanvasContentItem.h"
#include "document/DocumentModel.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QPrinter>

#include <cmath>

namespace corvantis {

namespace {

constexpr double kMargin = 20;

QList<Topic> rootTopics(const DocumentModel *model)
{
    if (!model)
        return {};
    const Document &document = model->document();
    if (!document.contents || !document.contents->topics)
        return {};
    return *document.contents->topics;
}

QRectF rectOf(const Rect &frame)
{
    return QRectF(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
}

template <typename Take> QRectF unitedBoxes(const QList<CanvasItem> &items, Take take)
{
    QRectF rect;
    for (const CanvasItem &item : items) {
        if (take(item))
            rect = rect.isNull() ? rectOf(item.frame) : rect.united(rectOf(item.frame));
    }
    return rect;
}

} // namespace

void MapPicture::Scene::draw(QPainter &painter, const QRectF &target, const QRectF &source,
                             QList<QGraphicsItem *> layers)
{
    if (source.isEmpty())
        return;
    // The transform and clip of the scene's own render, which first finds
    // and sorts every item meeting the source only to learn which top-level
    // items to draw, each with the whole tree under it.
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.setWorldTransform(QTransform()
                                  .translate(target.left(), target.top())
                                  .scale(target.width() / source.width(), target.height() / source.height())
                                  .translate(-source.left(), -source.top()),
                              true);
    // Unread: the scene makes each item's options as it draws the item.
    const QList<QStyleOptionGraphicsItem> options(layers.size());
    drawItems(&painter, int(layers.size()), layers.data(), options.data());
    painter.restore();
}

MapPicture::MapPicture(DocumentModel *model) : MapPicture(model, rootTopics(model)) {}

MapPicture::MapPicture(DocumentModel *model, const QList<Topic> &roots)
    : m_context(model, &m_canvas),
      m_environment(&m_context, &m_owner, TopicItemEnvironment::StillPicture()),
      m_branches(new BranchItem),
      m_content(new CanvasContentItem(m_environment))
{
    // Drawn once or twice, never searched: an index would cost more than it saves.
    m_scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    // A scene without a rectangle of its own works out the bounds of every
    // item once the items are made, to grow one; the picture always names
    // the rectangle it draws.
    m_scene.setSceneRect(QRectF(0, 0, 1, 1));
    m_branches->setDrawnOnce(true);
    m_scene.addItem(m_branches);
    m_scene.addItem(m_content);
    m_content->setTopics(roots, model);
    m_items = m_content->canvasItems().items;
    m_branches->setItems(m_items);
}

MapPicture::~MapPicture()
{
    m_environment.stopDeferredWork();
    m_scene.clear();
}

QRectF MapPicture::mapRect() const
{
    if (m_items.isEmpty())
        return {};
    return m_scene.itemsBoundingRect().adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

QRectF MapPicture::boxesRect(const QSet<QString> &identifiers) const
{
    return unitedBoxes(m_items, [&identifiers](const CanvasItem &item) {
        return item.proxy->identifier() && identifiers.contains(*item.proxy->identifier());
    });
}

QRectF MapPicture::boxesRect() const
{
    return unitedBoxes(m_items, [](const CanvasItem &) { return true; });
}

QImage MapPicture::renderImage() const
{
    const QRectF rect = mapRect();
    if (rect.isEmpty()) {
        QImage blank(kBlankSide, kBlankSide, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }
    return renderImage(rect);
}

QSize MapPicture::imageSize(const QRectF &rect)
{
    QSizeF size = rect.size();
    const double pixels = size.width() * size.height();
    if (pixels > double(kMaximumPixels))
        size *= std::sqrt(double(kMaximumPixels) / pixels);
    return QSize(std::max(1, int(std::floor(size.width()))), std::max(1, int(std::floor(size.height()))));
}

QImage MapPicture::renderImage(const QRectF &rect) const
{
    const QSize pixelSize = imageSize(rect);
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(pixelSize)), rect);
    return image;
}

void MapPicture::paint(QPainter &painter, const QRectF &target, const QRectF &source) const
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QRectF fitted(QPointF(0, 0), source.size().scaled(target.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(target.center());
    // The branches under the topics, as their stacking puts them.
    m_scene.draw(painter, fitted, source, {m_branches, m_content});
}

bool MapPicture::print(QPrinter &printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF source = mapRect();
    // The painter's origin is the top left corner of the printable area.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    if (!source.isEmpty())
        paint(painter, QRectF(QPointF(0, 0), QSizeF(page.size())), source);
    return painter.end();
}

} // namespace corvantis
