#include "canvas/view/TopicItem.h"

#include "canvas/state/Canvas.h"
#include "canvas/view/CanvasColors.h"
#include "canvas/view/CanvasNumbers.h"
#include "canvas/view/LabelEditor.h"
#include "canvas/view/PaintScale.h"
#include "canvas/view/TopicAccessoryItem.h"
#include "canvas/view/TopicChildrenItem.h"
#include "canvas/view/TopicImageItem.h"
#include "canvas/view/TopicItemEnvironment.h"
#include "canvas/view/TopicShape.h"
#include "canvas/view/TranslucentFill.h"
#include "platform/plist/Plist.h"
#include "canvas/state/WindowContext.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace corvantis {

namespace {

// Stacking among a topic's own parts: the children's views lie over the
// box, the editor over the label.
constexpr double kTopicZ = 1;
constexpr double kEditorZ = 0.5;
// Text set in a font of fewer pixels than this on screen (its capitals
// under about 4 pixels high) is drawn as a bar.
constexpr double kSmallestTextPixels = 6;
// A box less tall than this on screen is drawn as fills, its border's (if any)
// and then its fill's, where a larger one is filled and its border stroked
// (stroking costs many times a fill of the same pixels). No box is this small
// from half the actual size up.
constexpr double kSmallestDetailedBoxPixels = 16;

// `rect` with its corners cut `inset` in across and down, as one rectangle
// or two overlapping ones: only an opaque colour looks as one fill there.
void fillWithCutCorners(QPainter *painter, const QRectF &rect, double inset, const QColor &color)
{
    if (inset <= 0) {
        painter->fillRect(rect, color);
        return;
    }
    painter->fillRect(rect.adjusted(0, inset, 0, -inset), color);
    painter->fillRect(rect.adjusted(inset, 0, -inset, 0), color);
}

// The accent band and wash of a selected topic.
const QColor &selectionTint()
{
    static const QColor tint = [] {
        QColor color = accentColor();
        color.setAlphaF(0.5);
        return color;
    }();
    return tint;
}

bool showsBorder(const TopicShape &shape) { return shape.borderActive && shape.borderWidth > 0; }

// `over` laid over `under`, as two fills of the same shape lay them.
QColor composed(const QColor &over, const QColor &under)
{
    const double alpha = over.alphaF() + under.alphaF() * (1 - over.alphaF());
    if (alpha <= 0)
        return Qt::transparent;
    const auto channel = [&](double top, double bottom) {
        return (top * over.alphaF() + bottom * under.alphaF() * (1 - over.alphaF())) / alpha;
    };
    return QColor::fromRgbF(channel(over.redF(), under.redF()), channel(over.greenF(), under.greenF()),
                            channel(over.blueF(), under.blueF()), alpha);
}

std::optional<double> layoutWidthOf(const Topic &topic)
{
    if (!topic.style || !topic.style->maxLayoutWidth)
        return std::nullopt;
    return drawableNumber(topic.style->maxLayoutWidth, topic_metrics::minWidth, 0, 1e5);
}

// Whether a topic at `depth` shows its children: deeper trees than a
// document may store are not shown.
bool showsChildren(const Topic &topic, int depth)
{
    return !topic.isFold() && topic.children && !topic.children->isEmpty() && depth < plist::kMaxDepth;
}

// The fields that change how the box is drawn, apart from the label text.
bool sameLook(const Topic &a, const Topic &b) { return a.style == b.style && a.imageName == b.imageName; }

} // namespace

// Everything the box's layout is worked out from; the label's colour and
// alignment move no edge of it.
struct TopicItem::LayoutInputs
{
    TopicLayoutInput input;
    TopicLabelStyle labelStyle;
    QString text;

    bool operator==(const LayoutInputs &other) const
    {
        return input == other.input && labelStyle.font == other.labelStyle.font && text == other.text;
    }
};

TopicItem::TopicItem(TopicItemEnvironment &environment, const Topic &topic, TopicBinding binding, int depth,
                     QGraphicsItem *parent)
    : QGraphicsObject(parent),
      m_environment(environment),
      m_proxy(CanvasItemProxy(topic)),
      m_binding(std::move(binding)),
      m_children(environment, nullptr, depth + 1),
      m_depth(depth)
{
    setFlag(ItemSendsGeometryChanges);
    setZValue(kTopicZ);
    m_environment.addItem(this);
    const bool editing = m_environment.isEditingLabel(m_proxy->topic.identifier);
    applyPosition();
    applyStyle();
    if (editing) {
        openEditor();
        // Laid out again: an image-only topic shows its label while edited.
        relayout();
    }
    syncChildren();
    // From now on its changes are told: those before are part of the change
    // that made it.
    m_built = true;
}

TopicItem::~TopicItem()
{
    // What happens to it while it goes (its editor losing the focus) is no
    // change anyone looks at.
    m_built = false;
    m_environment.removeItem(this);
    // Typing is kept when the view goes away mid-edit (an ancestor folded,
    // the topic moved or removed elsewhere): the text goes into the topic
    // once it is safe to write, if the topic is still there.
    if (isEditingLabel() && m_proxy->topic.label != m_transient->editorLabel)
        m_environment.commitLabelLater(m_binding, m_transient->editorLabel);
    // The children go first, while this item is still whole.
    m_children.clear();
    delete m_childrenItem;
}

void TopicItem::setTopic(const Topic &topic, const TopicBinding &binding)
{
    const bool moved = !(binding == m_binding);
    if (!moved && topic == m_proxy->topic)
        return;
    // The old proxy keeps the old value alive while it is compared.
    const SharedCanvasItemProxy oldProxy = std::exchange(m_proxy, SharedCanvasItemProxy(CanvasItemProxy(topic)));
    const Topic &old = oldProxy->topic;
    // Taken before the edit or resize state follows the new value.
    const LayoutInputs laidOut = layoutInputs(old);
    m_binding = binding;
    m_reported = false;

    if (old.label != m_proxy->topic.label && isEditingLabel()) {
        m_transient->editorLabel = m_proxy->topic.label.value_or(QString());
        m_transient->editor->replaceText(m_transient->editorLabel);
    }
    const auto storedWidth = [](const Topic &t) { return t.style ? t.style->maxLayoutWidth : std::nullopt; };
    if (m_transient && storedWidth(old) != storedWidth(m_proxy->topic)) {
        m_transient->resizeWidth.reset();
        releaseTransient();
    }
    const bool restyled = !sameLook(old, m_proxy->topic);
    if (restyled)
        applyLook();
    // A change that leaves what sizes the box (a fill, a colour) is only
    // drawn again: measuring every label of a large map is what would cost.
    if (!(layoutInputs(m_proxy->topic) == laidOut))
        relayout();
    else if (restyled)
        repaintAfresh();
    if (old.position != m_proxy->topic.position)
        applyPosition();
    bool childrenChanged = false;
    if (moved || old.fold != m_proxy->topic.fold || old.children != m_proxy->topic.children)
        childrenChanged = syncChildren();
    changed(childrenChanged);
}

void TopicItem::changed(bool subtree)
{
    if (m_built)
        m_environment.itemChanged(this, subtree);
}

const TopicItem *TopicItem::parentTopicItem() const
{
    const QGraphicsItem *parent = parentItem();
    if (parent && parent->type() == TopicChildrenItem::Type)
        parent = parent->parentItem();
    return qgraphicsitem_cast<const TopicItem *>(parent);
}

QRectF TopicItem::reach() const
{
    QRectF drawn = boundingRect();
    if (m_childrenItem) {
        drawn |= m_childrenItem->boundingRect();
    } else {
        // Children that show none of their own: a handful of boxes.
        for (const TopicItem *child : m_children.items())
            drawn |= child->reach();
    }
    // The editor may grow past the box while typing outruns the layout.
    if (const LabelEditor *editor = labelEditor())
        drawn |= editor->mapRectToParent(editor->boundingRect());
    return drawn.translated(m_position);
}

bool TopicItem::childrenMayMeet(const QRectF &sceneRect) const
{
    if (m_children.items().isEmpty())
        return false;
    // Leaves hang from their topic: there are few of them to look at.
    return !m_childrenItem || m_childrenItem->sceneBoundingRect().intersects(sceneRect);
}

void TopicItem::reachChanged()
{
    // The children being brought in line are measured once they all are.
    if (m_syncingChildren)
        return;
    QGraphicsItem *parent = parentItem();
    if (parent && parent->type() == TopicChildrenItem::Type) {
        if (!static_cast<TopicChildrenItem *>(parent)->include(reach()))
            return;
        parent = parent->parentItem();
    }
    if (auto *topic = qgraphicsitem_cast<TopicItem *>(parent))
        topic->reachChanged();
}

QPointF TopicItem::parentCentre(double &zoom) const
{
    if (const TopicItem *parent = parentTopicItem()) {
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
    const QRectF &box = m_box;
    return Rect{{centre.x() + zoom * box.left(), centre.y() + zoom * box.top()},
                {zoom * box.width(), zoom * box.height()}};
}

Rect TopicItem::frame() const
{
    double zoom = 1;
    const QPointF centre = parentCentre(zoom);
    return frameAt(centre + zoom * m_position, zoom);
}

TopicItem::Transient &TopicItem::transient()
{
    if (!m_transient)
        m_transient = std::make_unique<Transient>();
    return *m_transient;
}

void TopicItem::releaseTransient()
{
    if (m_transient && !m_transient->editor && !m_transient->resizeWidth)
        m_transient.reset();
}

const QString &TopicItem::editorLabel() const
{
    if (isEditingLabel())
        return m_transient->editorLabel;
    static const QString none;
    return m_proxy->topic.label ? *m_proxy->topic.label : none;
}

bool TopicItem::isLabelShown() const { return corvantis::isLabelShown(m_proxy->topic, isEditingLabel()); }

TopicLayout TopicItem::topicLayout() const
{
    TopicLayout layout;
    layout.box = m_box;
    layout.content = contentFrame(m_box, TopicShape::of(m_proxy->topic).borderWidth);
    layout.outer = outerFrame(m_box);
    if (m_imageItem)
        layout.image = m_imageItem->boundingRect();
    if (isLabelShown()) {
        layout.text = m_labelText;
        layout.label = labelFrameAround(m_labelText, TopicLabelStyle::of(m_proxy->topic).fontSize);
    }
    return layout;
}

void TopicItem::setEditingLabel(bool editing)
{
    if (editing == isEditingLabel())
        return;
    if (editing) {
        openEditor();
        relayout();
        return;
    }
    const QString text = m_transient->editorLabel;
    closeEditor();
    relayout();
    writeLabel(m_binding, text);
}

void TopicItem::setSelectionTinted(bool tinted)
{
    if (tinted == m_selectionTinted)
        return;
    m_selectionTinted = tinted;
    // An item out of view is painted afresh when it comes into view.
    if (m_onScreen)
        update();
}

void TopicItem::setOnScreen(bool onScreen)
{
    if (onScreen == m_onScreen)
        return;
    m_onScreen = onScreen;
    setFlag(ItemHasNoContents, !onScreen);
    if (!onScreen)
        m_paintCache.reset();
    if (m_imageItem)
        m_imageItem->setFlag(ItemHasNoContents, !onScreen);
}

void TopicItem::setResizeWidth(std::optional<double> width)
{
    if (width == resizeWidth())
        return;
    transient().resizeWidth = width;
    releaseTransient();
    relayout();
}

void TopicItem::reloadImages()
{
    applyStyle();
    for (TopicItem *child : m_children.items())
        child->reloadImages();
}

bool TopicItem::isImageMissing() const
{
    return m_imageItem && m_imageItem->image().kind == TopicImage::Kind::sticker
           && m_imageItem->image().stickerPath.isEmpty();
}

void TopicItem::reloadMissingImage()
{
    if (isImageMissing())
        applyStyle();
}

CanvasItem TopicItem::reportedItem(const Rect &frame) const
{
    // A new frame alone keeps the proxy: only the topic makes it anew.
    m_reported = true;
    m_reportedFrame = frame;
    return CanvasItem(m_binding, frame, m_proxy);
}

void TopicItem::appendCanvasItems(CanvasItemCollection &collection, const QPointF &parentCentre, double zoom) const
{
    const QPointF centre = parentCentre + zoom * m_position;
    const Rect current = frameAt(centre, zoom);
    const qsizetype own = collection.items.size();
    if (!m_reported || !(m_reportedFrame == current))
        collection.remade.append(own);
    collection.items.append(reportedItem(current));
    collection.sources.append(this);
    const qsizetype childrenStart = collection.items.size();
    m_children.appendCanvasItems(collection, centre, zoom);
    combineInPlace(collection, own, childrenStart);
    m_reportedCount = collection.items.size() - own;
}

CanvasItem TopicItem::reportOwnItem() const { return reportedItem(frame()); }

void TopicItem::reportSubtree(CanvasItemCollection &collection) const
{
    const qsizetype before = m_reportedCount;
    double zoom = 1;
    const QPointF centre = parentCentre(zoom);
    appendCanvasItems(collection, centre, zoom);
    const qsizetype delta = m_reportedCount - before;
    for (const TopicItem *ancestor = parentTopicItem(); ancestor && delta != 0; ancestor = ancestor->parentTopicItem())
        ancestor->m_reportedCount += delta;
}

QRectF TopicItem::boundingRect() const { return outerFrame(m_box); }

void TopicItem::repaintAfresh()
{
    m_paintCache.reset();
    update();
}

QPainterPath TopicItem::shape() const
{
    // A press anywhere in the box reaches the topic, its clear parts included.
    QPainterPath path;
    path.addRect(m_box);
    return path;
}

// What a paint of the topic needs, made at its first paint in view and kept
// until the text, the style or the frame changes or the topic leaves the
// view: only the topics in view hold one.
struct TopicItem::PaintCache
{
    TopicShape shape;
    TopicLabelStyle labelStyle;
    // Made at the first paint of the box in full: its outline and the
    // border's pen.
    struct Detailed
    {
        QPainterPath outline;
        std::optional<QPen> borderPen;
    };
    std::optional<Detailed> detailed;
    // Made at the first paint of the box small on screen: the fill over its
    // base, and how far in from their corners the outlines of the box and of
    // the inner edge of its border cut, where they are filled as rectangles
    // (Qt fills a rectangle many times faster than a path), or else the
    // outlines themselves.
    struct Small
    {
        QColor fill;
        std::optional<std::pair<double, double>> cutCorners;
        QPainterPath box;
        QPainterPath inner;
    };
    std::optional<Small> small;
    // Laid out at the first paint that shows the text.
    std::optional<LabelLines> label;
};

void TopicItem::paintBox(QPainter *painter)
{
    PaintCache &cache = *m_paintCache;
    const TopicShape &shape = cache.shape;
    if (!cache.detailed)
        cache.detailed = PaintCache::Detailed{shape.path(outerFrame(m_box), contentFrame(m_box, shape.borderWidth)),
                                              shape.borderPen()};
    const PaintCache::Detailed &detailed = *cache.detailed;
    if (!shape.isLine) {
        painter->fillPath(detailed.outline, shape.fillBaseColor);
        painter->fillPath(detailed.outline, shape.fillColor);
    }
    if (detailed.borderPen)
        painter->strokePath(detailed.outline, *detailed.borderPen);
}

void TopicItem::paintSmallBox(QPainter *painter)
{
    PaintCache &cache = *m_paintCache;
    const TopicShape &shape = cache.shape;
    const bool border = showsBorder(shape);
    const double width = border ? shape.borderWidth : 0;
    // A border as wide as the box leaves no fill inside it.
    const QRectF inner = m_box.adjusted(width, width, -width, -width);
    if (!cache.small) {
        PaintCache::Small &small = cache.small.emplace();
        small.fill = composed(shape.fillColor, shape.fillBaseColor);
        const std::optional<double> boxInset = shape.cornerInset(outerFrame(m_box), m_box);
        const std::optional<double> innerInset = shape.cornerInset(outerFrame(m_box), inner);
        // Rounded corners cut in as overlapping rectangles, which lay an
        // opaque colour as one fill would.
        const bool opaque = (!border || shape.borderColor.alpha() == 255) && small.fill.alpha() == 255;
        if (boxInset && innerInset && (shape.type == TopicShapeType::rectangle || opaque)) {
            small.cutCorners = {*boxInset, *innerInset};
        } else {
            if (border)
                small.box = shape.path(outerFrame(m_box), m_box);
            if (inner.isValid())
                small.inner = shape.path(outerFrame(m_box), inner);
        }
    }
    const PaintCache::Small &small = *cache.small;
    if (small.cutCorners) {
        if (border)
            fillWithCutCorners(painter, m_box, small.cutCorners->first, shape.borderColor);
        if (inner.isValid())
            fillWithCutCorners(painter, inner, small.cutCorners->second, small.fill);
        return;
    }
    if (border)
        painter->fillPath(small.box, shape.borderColor);
    painter->fillPath(small.inner, small.fill);
}

void TopicItem::paintLabelBar(QPainter *painter)
{
    // Too small to read: the text's place shows as a bar, as map views draw
    // it, with no need of its lines.
    const TopicLabelStyle &style = m_paintCache->labelStyle;
    QColor color = style.color;
    color.setAlphaF(color.alphaF() * 0.4);
    const double inset = m_labelText.height() / 4;
    const double free = m_labelText.width() - m_labelInkWidth;
    const double left = style.alignment == Qt::AlignHCenter ? free / 2 : style.alignment == Qt::AlignRight ? free : 0;
    painter->fillRect(QRectF(m_labelText.left() + left, m_labelText.top() + inset, m_labelInkWidth,
                             m_labelText.height() - 2 * inset),
                      color);
}

void TopicItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_selectionTinted) {
        // Square corners; the shape drawn over it leaves a band around the
        // box and lets the tint through its clear parts.
        constexpr double band = topic_metrics::selectionPadding;
        fillTranslucentRect(painter, m_box.adjusted(-band, -band, band, band), selectionTint());
    }
    if (!m_paintCache) {
        const Topic &topic = m_proxy->topic;
        m_paintCache = std::make_unique<PaintCache>();
        m_paintCache->shape = TopicShape::of(topic);
        m_paintCache->labelStyle = TopicLabelStyle::of(topic);
    }
    PaintCache &cache = *m_paintCache;
    const double scale = devicePixelsPerUnit(*painter);
    const TopicShape &shape = cache.shape;
    if (!shape.isLine && (!showsBorder(shape) || shape.borderType == TopicBorderType::solid)
        && scale * m_box.height() < kSmallestDetailedBoxPixels)
        paintSmallBox(painter);
    else
        paintBox(painter);
    // While the editor is open it shows the text itself.
    if (isEditingLabel() || !isLabelShown() || editorLabel().isEmpty())
        return;
    if (scale * cache.labelStyle.fontSize < kSmallestTextPixels) {
        paintLabelBar(painter);
        return;
    }
    if (!cache.label)
        cache.label.emplace(editorLabel(), cache.labelStyle, m_labelText.width());
    const QRectF clip = painter->worldTransform().inverted().mapRect(QRectF(painter->viewport()));
    cache.label->draw(painter, m_labelText.topLeft(), cache.labelStyle.color, clip);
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
    if (change == ItemPositionHasChanged) {
        m_position = value.toPointF();
        reachChanged();
    }
    // A move moves the shown descendants with the topic.
    if (change == ItemPositionHasChanged || change == ItemTransformHasChanged)
        changed(true);
    return QGraphicsObject::itemChange(change, value);
}

void TopicItem::applyStyle()
{
    applyLook();
    relayout();
}

void TopicItem::applyLook()
{
    const Topic &topic = m_proxy->topic;
    TopicImage image = TopicImage::of(topic, m_environment.resources(), m_environment.imageCache());
    if (image.takesSpace()) {
        if (!m_imageItem) {
            m_imageItem = new TopicImageItem(this);
            m_imageItem->setFlag(ItemHasNoContents, !m_onScreen);
        }
        m_imageItem->setImage(image);
    } else {
        delete std::exchange(m_imageItem, nullptr);
    }
    m_environment.setImageMissing(this, isImageMissing());
    if (LabelEditor *editor = labelEditor())
        editor->setLabelStyle(TopicLabelStyle::of(topic), editorTint(TopicShape::of(topic).fillColor));
}

TopicItem::LayoutInputs TopicItem::layoutInputs(const Topic &topic) const
{
    LayoutInputs result;
    result.labelStyle = TopicLabelStyle::of(topic);
    const bool editing = isEditingLabel();
    result.text = editing ? m_transient->editorLabel : topic.label.value_or(QString());
    TopicLayoutInput &input = result.input;
    input.borderWidth = TopicShape::of(topic).borderWidth;
    if (m_imageItem)
        input.imageSide = m_imageItem->image().side;
    if (topic.style && topic.style->imagePosition)
        input.imagePosition = *topic.style->imagePosition;
    input.labelShown = corvantis::isLabelShown(topic, editing);
    input.fontSize = result.labelStyle.fontSize;
    // Kept also while the badge hides for an edit, so that the box stays put.
    if (hasAccessories(topic))
        input.badgeWidth = TopicAccessoryItem::width();
    const std::optional<double> resizing = resizeWidth();
    input.layoutWidth = resizing ? drawableNumber(resizing, topic_metrics::minWidth, 0, 1e5) : layoutWidthOf(topic);
    return result;
}

void TopicItem::relayout()
{
    const LayoutInputs inputs = layoutInputs(m_proxy->topic);
    const TopicLayoutInput &input = inputs.input;
    LabelText text(inputs.text, inputs.labelStyle);
    const LabelMeasure measure{[&text] { return text.naturalWidth(); },
                               [&text](double width) { return text.layout(width).height(); }};
    const TopicLayout layout = layoutTopic(input, measure);
    if (layout.outer != outerFrame(m_box))
        prepareGeometryChange();
    m_box = layout.box;
    m_labelText = layout.text;
    m_labelInkWidth = input.labelShown ? std::min(text.naturalWidth(), m_labelText.width()) : 0;

    if (m_imageItem)
        m_imageItem->place(layout.image);
    if (LabelEditor *editor = labelEditor())
        editor->place(layout.label, layout.text);
    reachChanged();
    repaintAfresh();
    changed(false);
}

void TopicItem::applyPosition()
{
    const Point position = m_proxy->topic.position.value_or(Point{});
    setPos(drawableCoordinate(position.x), drawableCoordinate(position.y));
}

bool TopicItem::syncChildren()
{
    const Topic &topic = m_proxy->topic;
    if (!showsChildren(topic, m_depth)) {
        const bool shown = !m_children.items().isEmpty();
        m_children.clear();
        delete std::exchange(m_childrenItem, nullptr);
        return shown;
    }
    // Children that show children of their own hang from an item that a
    // paint far from them passes by; leaves hang from the topic itself, as
    // one more item for each topic with children would cost memory and skip
    // only a few boxes.
    const bool deep = std::any_of(topic.children->cbegin(), topic.children->cend(),
                                  [this](const Topic &child) { return showsChildren(child, m_depth + 1); });
    if (deep != (m_childrenItem != nullptr)) {
        TopicChildrenItem *holder = deep ? new TopicChildrenItem(this) : nullptr;
        for (TopicItem *child : m_children.items())
            child->setParentItem(holder ? static_cast<QGraphicsItem *>(holder) : this);
        delete std::exchange(m_childrenItem, holder);
    }
    m_children.setParentItem(m_childrenItem ? static_cast<QGraphicsItem *>(m_childrenItem) : this);
    m_syncingChildren = true;
    const bool restructured = m_children.sync(*topic.children, m_binding);
    m_syncingChildren = false;
    if (m_childrenItem) {
        // Tight again: moved and removed children may have left the bounds wide.
        QRectF reached;
        for (const TopicItem *child : m_children.items())
            reached |= child->reach();
        m_childrenItem->reset(reached);
    }
    reachChanged();
    return restructured;
}

void TopicItem::openEditor()
{
    if (isEditingLabel())
        return;
    Transient &state = transient();
    state.editorLabel = m_proxy->topic.label.value_or(QString());
    state.editor = new LabelEditor(state.editorLabel, this);
    LabelEditor *editor = state.editor;
    const TopicLayout layout = topicLayout();
    editor->setZValue(kEditorZ);
    editor->setLabelStyle(TopicLabelStyle::of(m_proxy->topic), editorTint(TopicShape::of(m_proxy->topic).fillColor));
    editor->place(layout.label, layout.text);
    connect(editor, &LabelEditor::textEdited, this, [this](const QString &text) {
        // Typing changes only the text shown; the topic is written when
        // editing ends.
        m_transient->editorLabel = text;
        relayout();
    });
    // The text shows in the editor now.
    update();
    // The editor takes the keyboard focus as soon as it appears.
    editor->setFocus(Qt::OtherFocusReason);
    m_environment.editorOpened();
}

void TopicItem::closeEditor()
{
    if (!isEditingLabel())
        return;
    LabelEditor *editor = std::exchange(m_transient->editor, nullptr);
    releaseTransient();
    editor->disconnect(this);
    editor->clearFocus();
    editor->hide();
    // The editor may be in the middle of handling an event of its own.
    if (QGraphicsScene *scene = editor->scene())
        scene->removeItem(editor);
    editor->deleteLater();
    update();
}

} // namespace corvantis
