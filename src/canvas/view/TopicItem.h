#pragma once

#include "canvas/state/CanvasItem.h"
#include "canvas/view/TopicItemList.h"
#include "canvas/view/TopicLabel.h"
#include "canvas/view/TopicLayout.h"
#include "document/Bindings.h"
#include "model/Topic.h"

#include <QGraphicsObject>
#include <QPainterPath>
#include <QString>

#include <memory>
#include <optional>

namespace corvantis {

class LabelEditor;
class TopicChildrenItem;
class TopicImageItem;
class TopicItemEnvironment;

// The view of one topic on the canvas: its box with fill, border, image and
// label, and, centred on the box, the views of its children unless it is
// folded. The item's origin is the centre of its box and its position is
// the topic's stored position, so a child sits relative to its parent's
// centre and moving a topic moves its shown subtree.
//
// The item holds the topic's value as last given by the document and a
// binding to the topic; it writes into the document only when label editing
// ends with a changed text.
class TopicItem : public QGraphicsObject
{
    Q_OBJECT
public:
    // `depth` is the topic's level, 1 for a root topic; the children of a
    // topic at the property-list depth limit are not shown.
    TopicItem(TopicItemEnvironment &environment, const Topic &topic, TopicBinding binding, int depth,
              QGraphicsItem *parent);
    ~TopicItem() override;

    const Topic &topic() const { return m_proxy->topic; }
    const TopicBinding &binding() const { return m_binding; }

    // The topic's new value and place. Nothing happens when both are
    // unchanged; otherwise only what changed is redone, and the children's
    // items are brought in line only when the children or the fold changed.
    void setTopic(const Topic &topic, const TopicBinding &binding);

    // Where everything of the topic goes, as last laid out.
    TopicLayout topicLayout() const;
    // Whether the label part shows (see isLabelShown); its text is painted
    // with the box unless the editor shows it.
    bool isLabelShown() const;
    const QList<TopicItem *> &childTopicItems() const { return m_children.items(); }
    // The item of the parent topic; null for a root.
    const TopicItem *parentTopicItem() const;
    // Whether a shown descendant may meet the rectangle in scene
    // coordinates: false only where the bounds of the subtree miss it.
    bool childrenMayMeet(const QRectF &sceneRect) const;

    enum { Type = UserType + 1 };
    int type() const override { return Type; }

    // The centre of the box in scene coordinates, and the box there: the
    // frame the topic reports.
    QPointF sceneCentre() const;
    Rect frame() const;

    // The text the label shows and the editor edits: the topic's label,
    // then every keystroke while it is edited.
    const QString &editorLabel() const;
    bool isEditingLabel() const { return labelEditor() != nullptr; }
    // Opens or closes the editor; closing it writes the text into the topic
    // when the topic's label is absent or differs.
    void setEditingLabel(bool editing);
    LabelEditor *labelEditor() const { return m_transient ? m_transient->editor : nullptr; }

    // The width the topic is laid out at while a resize is under way, in
    // place of its stored one; absent to show the stored width again. A
    // change of the stored width also ends it.
    std::optional<double> resizeWidth() const { return m_transient ? m_transient->resizeWidth : std::nullopt; }
    void setResizeWidth(std::optional<double> width);

    // The accent band around the box that marks a selected topic.
    bool isSelectionTinted() const { return m_selectionTinted; }

    // Off screen the item and its image are drawn as having no
    // contents: Qt keeps a table of painted view rectangles (over 1 KB) for
    // every item with contents that a paint visits, and a paint visits every
    // item of the subtrees whose bounds meet the view. Topic items start on
    // screen.
    void setOnScreen(bool onScreen);
    bool isOnScreen() const { return m_onScreen; }
    void setSelectionTinted(bool tinted);
    // Paints again without what earlier paints kept, whose default colours
    // and fonts come from the application's palette and font.
    void repaintAfresh();

    // Looks the image up again (the document's image files changed), here and
    // in every shown descendant.
    void reloadImages();
    // Looks the image up again when this topic names one that was not there
    // (an undo or redo may bring the file back after the topic).
    void reloadMissingImage();

    // This topic's item followed by those of its shown descendants, joined
    // as the reports of nested views are. `parentCentre` is the scene
    // position of its parent's centre (of the content's centre for a root).
    void appendCanvasItems(CanvasItemCollection &collection, const QPointF &parentCentre, double zoom) const;
    // How many items this topic and its shown descendants added to the last
    // report that reached them.
    qsizetype reportedCount() const { return m_reportedCount; }
    // This topic's item alone, as a report makes it.
    CanvasItem reportOwnItem() const;
    // Appends the items of this topic and its shown descendants, as a report
    // makes them; the reported counts of its ancestors follow.
    void reportSubtree(CanvasItemCollection &collection) const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    // What only a topic whose label is edited or that is being resized
    // needs; the others hold no more than the pointer.
    struct Transient
    {
        LabelEditor *editor = nullptr;
        // Filled when the editor opens, so that an edit ended right away
        // cannot blank the label; then every keystroke.
        QString editorLabel;
        std::optional<double> resizeWidth;
    };

    Transient &transient();
    // Lets the transient part go once neither an edit nor a resize needs it.
    void releaseTransient();
    // The frame of the box around a centre in scene coordinates.
    Rect frameAt(const QPointF &centre, double zoom) const;
    // The scene centre of the topic's parent (of the content for a root),
    // and the zoom.
    QPointF parentCentre(double &zoom) const;
    // What this topic and its shown subtree draw on, in its parent's
    // coordinates; the parent's children item is told when it may have grown.
    QRectF reach() const;
    void reachChanged();
    struct LayoutInputs;
    LayoutInputs layoutInputs(const Topic &topic) const;
    // The image and the editor's text style, then the layout.
    void applyStyle();
    void applyLook();
    void relayout();
    void applyPosition();
    // Whether the shown children came, went or changed places.
    bool syncChildren();
    // Tells the environment once the item is built.
    void changed(bool subtree);
    CanvasItem reportedItem(const Rect &frame) const;
    bool isImageMissing() const;
    void openEditor();
    void closeEditor();
    // Parts of a paint, from the paint cache: the box filled and stroked,
    // the box small on screen as fills, the label too small to read.
    void paintBox(QPainter *painter);
    void paintSmallBox(QPainter *painter);
    void paintLabelBar(QPainter *painter);

    TopicItemEnvironment &m_environment;
    // The topic's value, in the proxy every report of it shares.
    SharedCanvasItemProxy m_proxy;
    TopicBinding m_binding;
    // The rest of the layout follows from these two and the style.
    QRectF m_box;
    // Null while no label shows.
    QRectF m_labelText;
    // How much of the text's width its longest line takes.
    double m_labelInkWidth = 0;
    std::unique_ptr<Transient> m_transient;
    struct PaintCache;
    std::unique_ptr<PaintCache> m_paintCache;
    // Made only while the topic shows an image: most topics have none.
    TopicImageItem *m_imageItem = nullptr;
    TopicItemList m_children;
    // The parent of the children's items while some of them show children;
    // else they hang from this item.
    TopicChildrenItem *m_childrenItem = nullptr;
    // The frame last reported; the report is made anew when the topic, its
    // place or its frame changed.
    mutable Rect m_reportedFrame;
    // pos(), kept here so that a report over every topic reads only the
    // topic items themselves.
    QPointF m_position;
    int m_depth;
    mutable qsizetype m_reportedCount = 0;
    mutable bool m_reported = false;
    bool m_built = false;
    bool m_selectionTinted = false;
    bool m_onScreen = true;
    bool m_syncingChildren = false;
};

} // namespace corvantis
