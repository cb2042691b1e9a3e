#include "canvas/view/TopicItem.h"

#include "canvas/state/Canvas.h"
#include "canvas/view/CanvasColors.h"
#include "canvas/view/CanvasNumbers.h"
#include "canvas/view/LabelEditor.h"
#include "canvas/view/TopicAccessoryItem.h"
#include "canvas/view/TopicImageItem.h"
#include "canvas/view/TopicItemEnvironment.h"
#include "canvas/view/TopicLabelItem.h"
#include "platform/plist/Plist.h"
#include "canvas/state/WindowContext.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace corvantis {

namespace {

// Stacking among a topic's own parts: the children's views lie over the
// box, the editor over the label.
constexpr double kTopicZ = 1;
constexpr double kEditorZ = 0.5;

std::optional<double> layoutWidthOf(const Topic &topic)
{
    if (!topic.style || !topic.style->maxLayoutWidth)
        return std::nullopt;
    return drawableNumber(topic.style->maxLayoutWidth, topic_metrics::minWidth, 0, 1e5);
}

// The fields that change how the box is drawn, apart from the label text.
bool sameLook(const Topic &a, const Topic &b) { return a.style == b.style && a.imageName == b.imageName; }

} // namespace

TopicItem::TopicItem(TopicItemEnvironment &environment, const Topic &topic, TopicBinding binding, int depth,
                     QGraphicsItem *parent)
    : QGraphicsObject(parent),
      m_environment(environment),
      m_proxy(CanvasItemProxy(topic)),
      m_binding(std::move(binding)),
      m_depth(depth),
      // Filled at once, so that an edit ended right away cannot blank the label.
      m_editorLabel(topic.label.value_or(QString())),
      m_label(new TopicLabelItem(this)),
      m_children(environment, this, depth + 1)
{
    setFlag(ItemSendsGeometryChanges);
    setZValue(kTopicZ);
    m_environment.addItem(this);
    m_editing = m_environment.isEditingLabel(m_proxy->topic.identifier);
    applyPosition();
    applyStyle();
    if (m_editing)
        openEditor();
    syncChildren();
}

TopicItem::~TopicItem()
{
    m_environment.removeItem(this);
    // Typing is kept when the view goes away mid-edit (an ancestor folded,
    // the topic moved or removed elsewhere): the text goes into the topic
    // once it is safe to write, if the topic is still there.
    if (m_editing && m_proxy->topic.label != m_editorLabel)
        m_environment.commitLabelLater(m_binding, m_editorLabel);
    // The children go first, while this item is still whole.
    m_children.clear();
}

void TopicItem::setTopic(const Topic &topic, const TopicBinding &binding)
{
    const bool moved = !(binding == m_binding);
    if (!moved && topic == m_proxy->topic)
        return;
    // The old proxy keeps the old value alive while it is compared.
    const SharedCanvasItemProxy oldProxy = std::exchange(m_proxy, SharedCanvasItemProxy(CanvasItemProxy(topic)));
    const Topic &old = oldProxy->topic;
    m_binding = binding;
    m_reported.reset();

    if (old.label != m_proxy->topic.label) {
        m_editorLabel = m_proxy->topic.label.value_or(QString());
        if (m_editor)
            m_editor->replaceText(m_editorLabel);
    }
    const auto storedWidth = [](const Topic &t) { return t.style ? t.style->maxLayoutWidth : std::nullopt; };
    if (storedWidth(old) != storedWidth(m_proxy->topic))
        m_resizeWidth.reset();
    if (!sameLook(old, m_proxy->topic))
        applyStyle();
    else if (old.label != m_proxy->topic.label || old.hasImageName() != m_proxy->topic.hasImageName()
             || hasAccessories(old) != hasAccessories(m_proxy->topic))
        relayout();
    if (old.position != m_proxy->topic.position)
        applyPosition();
    if (moved || old.fold != m_proxy->topic.fold || old.children != m_proxy->topic.children)
        syncChildren();
    m_environment.frameChanged();
}

QPointF TopicItem::parentCentre(double &zoom) const
{
    if (const auto *parent = qgraphicsitem_cast<const TopicItem *>(parentItem())) {
        const QPointF centre = parent->parentCentre(zoom);
        return centre + zoom * parent->m_position;
    }
    // The content item: the centre of the canvas, carrying the zoom.
    const QGraphicsItem *content = parentItem();
    zoom = content ? content->scale() : 1;
    return content ? content->pos() : QPointF();
}

QPointF TopicItem::sceneCentre() const
{
    double zoom = 1;
    const QPointF centre = parentCentre(zoom);
    return centre + zoom * m_position;
}

// Positions and the zoom are the only transforms on the way to the scene, so
// the frame is worked out directly rather than through each item's scene
// transform: a report walks every shown topic.
Rect TopicItem::frameAt(const QPointF &centre, double zoom) const
{
    const QRectF &box = m_layout.box;
    return Rect{{centre.x() + zoom * box.left(), centre.y() + zoom * box.top()},
                {zoom * box.width(), zoom * box.height()}};
}

Rect TopicItem::frame() const
{
    double zoom = 1;
    const QPointF centre = parentCentre(zoom);
    return frameAt(centre + zoom * m_position, zoom);
}

void TopicItem::setEditingLabel(bool editing)
{
    if (editing == m_editing)
        return;
    m_editing = editing;
    if (editing) {
        openEditor();
        relayout();
        return;
    }
    closeEditor();
    relayout();
    writeLabel(m_binding, m_editorLabel);
}

void TopicItem::setSelectionTinted(bool tinted)
{
    if (tinted == m_selectionTinted)
        return;
    m_selectionTinted = tinted;
    update();
}

void TopicItem::setOnScreen(bool onScreen)
{
    if (onScreen == m_onScreen)
        return;
    m_onScreen = onScreen;
    setFlag(ItemHasNoContents, !onScreen);
    m_label->setFlag(ItemHasNoContents, !onScreen);
    if (m_imageItem)
        m_imageItem->setFlag(ItemHasNoContents, !onScreen);
}

void TopicItem::setResizeWidth(std::optional<double> width)
{
    if (width == m_resizeWidth)
        return;
    m_resizeWidth = width;
    relayout();
}

void TopicItem::reloadImages()
{
    applyStyle();
    for (TopicItem *child : m_children.items())
        child->reloadImages();
}

void TopicItem::appendCanvasItems(CanvasItemCollection &collection, const QPointF &parentCentre, double zoom) const
{
    const QPointF centre = parentCentre + zoom * m_position;
    const Rect current = frameAt(centre, zoom);
    const qsizetype own = collection.items.size();
    if (!m_reported || !(m_reported->frame == current)) {
        // A new frame alone keeps the proxy: only the topic makes it anew.
        m_reported = CanvasItem(m_binding, current, m_proxy);
        collection.remade.append(own);
    }
    collection.items.append(*m_reported);
    collection.sources.append(this);
    const qsizetype childrenStart = collection.items.size();
    m_children.appendCanvasItems(collection, centre, zoom);
    combineInPlace(collection, own, childrenStart);
}

QRectF TopicItem::boundingRect() const { return m_layout.outer; }

QPainterPath TopicItem::shape() const
{
    // A press anywhere in the box reaches the topic, its clear parts included.
    QPainterPath path;
    path.addRect(m_layout.box);
    return path;
}

void TopicItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_selectionTinted) {
        // Square corners; the shape drawn over it leaves a band around the
        // box and lets the tint through its clear parts.
        constexpr double band = topic_metrics::selectionPadding;
        QColor tint = accentColor();
        tint.setAlphaF(0.5);
        painter->fillRect(m_layout.box.adjusted(-band, -band, band, band), tint);
    }
    // Made here rather than kept: only the topics in view are painted.
    const QPainterPath outline = m_shape.path(m_layout.outer, m_layout.content);
    if (!m_shape.isLine) {
        painter->fillPath(outline, m_shape.fillBaseColor);
        painter->fillPath(outline, m_shape.fillColor);
    }
    if (const std::optional<QPen> pen = m_shape.borderPen())
        painter->strokePath(outline, *pen);
}

void TopicItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // Asks for the label of the selected topics to be edited; the editor
    // shows on this topic when it is selected.
    if (Canvas *canvas = m_environment.canvas())
        canvas->setEditing(true);
    if (WindowContext *context = m_environment.context())
        context->setFlag(WindowContext::Flag::EditTopicLabel, true);
    event->accept();
}

QVariant TopicItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionHasChanged)
        m_position = value.toPointF();
    if (change == ItemPositionHasChanged || change == ItemTransformHasChanged)
        m_environment.frameChanged();
    return QGraphicsObject::itemChange(change, value);
}

void TopicItem::applyStyle()
{
    m_shape = TopicShape::of(m_proxy->topic);
    m_labelStyle = TopicLabelStyle::of(m_proxy->topic);
    m_image = TopicImage::of(m_proxy->topic, m_environment.resources(), m_environment.imageCache());
    if (m_editor)
        m_editor->setLabelStyle(m_labelStyle, editorTint(m_shape.fillColor));
    relayout();
}

void TopicItem::relayout()
{
    const bool labelShown = isLabelShown(m_proxy->topic, m_editing);
    TopicLayoutInput input;
    input.borderWidth = m_shape.borderWidth;
    if (m_image.takesSpace())
        input.imageSide = m_image.side;
    if (m_proxy->topic.style && m_proxy->topic.style->imagePosition)
        input.imagePosition = *m_proxy->topic.style->imagePosition;
    input.labelShown = labelShown;
    input.fontSize = m_labelStyle.fontSize;
    // Kept also while the badge hides for an edit, so that the box stays put.
    if (hasAccessories(m_proxy->topic))
        input.badgeWidth = TopicAccessoryItem::width();
    input.layoutWidth = m_resizeWidth ? drawableNumber(m_resizeWidth, topic_metrics::minWidth, 0, 1e5)
                                      : layoutWidthOf(m_proxy->topic);

    LabelText &text = m_label->setText(m_editorLabel, m_labelStyle);
    const LabelMeasure measure{[&text] { return text.naturalWidth(); },
                               [&text](double width) { return text.layout(width).height(); }};
    const TopicLayout layout = layoutTopic(input, measure);
    if (layout.outer != m_layout.outer)
        prepareGeometryChange();
    m_layout = layout;

    m_label->setVisible(labelShown);
    m_label->place(m_layout.label, m_layout.text);
    m_label->setTextHidden(m_editor != nullptr);
    // Most topics have no image: their item is made only when one shows.
    if (m_image.takesSpace() && !m_imageItem) {
        m_imageItem = new TopicImageItem(this);
        m_imageItem->setFlag(ItemHasNoContents, !m_onScreen);
    }
    if (m_imageItem) {
        m_imageItem->setVisible(m_image.takesSpace());
        m_imageItem->setImage(m_image, m_layout.image);
    }
    if (m_editor)
        m_editor->place(m_layout.label, m_layout.text);
    update();
    m_environment.frameChanged();
}

void TopicItem::applyPosition()
{
    const Point position = m_proxy->topic.position.value_or(Point{});
    setPos(drawableCoordinate(position.x), drawableCoordinate(position.y));
}

void TopicItem::syncChildren()
{
    // Deeper trees than a document may store are not shown.
    if (m_proxy->topic.isFold() || !m_proxy->topic.children || m_depth >= plist::kMaxDepth) {
        m_children.clear();
        return;
    }
    m_children.sync(*m_proxy->topic.children, m_binding);
}

void TopicItem::openEditor()
{
    if (m_editor)
        return;
    m_editor = new LabelEditor(m_editorLabel, this);
    m_editor->setZValue(kEditorZ);
    m_editor->setLabelStyle(m_labelStyle, editorTint(m_shape.fillColor));
    m_editor->place(m_layout.label, m_layout.text);
    connect(m_editor, &LabelEditor::textEdited, this, [this](const QString &text) {
        // Typing changes only the text shown; the topic is written when
        // editing ends.
        m_editorLabel = text;
        relayout();
    });
    m_label->setTextHidden(true);
    // The editor takes the keyboard focus as soon as it appears.
    m_editor->setFocus(Qt::OtherFocusReason);
    m_environment.editorOpened();
}

void TopicItem::closeEditor()
{
    if (!m_editor)
        return;
    LabelEditor *editor = std::exchange(m_editor, nullptr);
    editor->disconnect(this);
    editor->clearFocus();
    editor->hide();
    // The editor may be in the middle of handling an event of its own.
    if (QGraphicsScene *scene = editor->scene())
        scene->removeItem(editor);
    editor->deleteLater();
    m_label->setTextHidden(false);
}

} // namespace corvantis
