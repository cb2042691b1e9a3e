/*
 * Shows a card over a host widget and slides it by animating its position. Presenting makes the
 * content, measures and places the card, then starts the slide; dismissing slides it out and
 * destroys the content when the slide has ended. In between, event filters on the host and the
 * content place the card again when the host's size or direction or the content's height changes.
 * The presented flag is the wanted state, not the visible one: it is already false while the card
 * slides out.
 */
#include "platform/widgets/FloatingPanel.h"

#include "platform/widgets/Animations.h"
#include "platform/widgets/ScaledMetric.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

#include <algorithm>
#include <cmath>

namespace corvantis {

namespace {

constexpr double kWidth = 340;
constexpr double kCornerRadius = 12;
constexpr double kPadding = 20;
constexpr int kSlideMilliseconds = 250;

int scaledPixels(double base)
{
    return int(std::lround(scaledSize(base)));
}

// Content whose height depends on its width, such as wrapped text, is measured at the card's real
// width, because its size hint may assume another one.
int contentHeightForWidth(const QWidget *content, int width)
{
    if (!content)
        return 0;
    if (content->hasHeightForWidth())
        return content->heightForWidth(width);
    return content->sizeHint().height();
}

} // namespace

FloatingPanel::FloatingPanel(Placement placement, bool expandContent, ContentFactory makeContent, QWidget *host)
    : QWidget(host),
      m_placement(placement),
      m_expandContent(expandContent),
      m_makeContent(std::move(makeContent)),
      m_slide(new QPropertyAnimation(this, "pos", this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, int(std::lround(0.33 * 255))));
    shadow->setBlurRadius(2);
    shadow->setOffset(0, 1);
    setGraphicsEffect(shadow);

    m_slide->setDuration(kSlideMilliseconds);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    // The signal comes at the end of a slide in as well, so the flag tells which of the two has
    // ended.
    connect(m_slide, &QPropertyAnimation::finished, this, [this] {
        if (!m_presented)
            finishHiding();
    });

    // An explicit hide keeps Qt from showing the panel along with its host.
    hide();
    if (host)
        host->installEventFilter(this);
}

int FloatingPanel::cardWidth(int areaWidth)
{
    // Where scaling leaves the sizes as they are, an area 1000 wide gives 340, one 300 wide gives
    // 260, and one 30 wide gives 0 rather than a negative width.
    return std::max(0, std::min(areaWidth - 2 * scaledPixels(kPadding), scaledPixels(kWidth)));
}

QRect FloatingPanel::cardGeometry(const QSize &area, Placement placement, bool expandContent, int contentHeight,
                                  Qt::LayoutDirection direction)
{
    const int padding = scaledPixels(kPadding);
    const int width = cardWidth(area.width());
    const int availableHeight = std::max(0, area.height() - 2 * padding);
    // Unscaled, an area 600 tall leaves 560, so content 800 tall is held to 560 while content 200
    // tall keeps its 200.
    const int height = expandContent ? availableHeight : std::clamp(contentHeight, 0, availableHeight);

    const int leading = padding;
    // Unscaled, an area 1000 wide puts a trailing card at 1000 - 20 - 340 = 640. Right-to-left
    // layouts swap the two positions.
    const int trailing = area.width() - padding - width;
    const bool rightToLeft = direction == Qt::RightToLeft;
    switch (placement) {
    case Placement::topLeading:
        return QRect(rightToLeft ? trailing : leading, padding, width, height);
    case Placement::topTrailing:
        return QRect(rightToLeft ? leading : trailing, padding, width, height);
    case Placement::bottom:
        return QRect((area.width() - width) / 2, area.height() - padding - height, width, height);
    }
    return {};
}

void FloatingPanel::setPresented(bool presented)
{
    if (m_presented == presented)
        return;
    m_presented = presented;
    const bool animate = Animations::enabled() && parentWidget() && parentWidget()->isVisible();
    // Stopping a slide early does not emit finished, so a slide out that is interrupted by a new
    // presentation never reaches finishHiding. The content is then still there and is used again
    // below.
    m_slide->stop();

    if (presented) {
        if (!m_content && m_makeContent) {
            m_content = m_makeContent(this);
            if (m_content) {
                m_content->installEventFilter(this);
                m_content->show();
            }
        }
        // Measured only once the content exists, because a card that hugs its content takes its
        // height from it.
        const QRect target = targetGeometry();
        setGeometry(target);
        layoutContent();
        // Panels keep the stacking of their making, whatever order they show in.
        show();
        if (animate) {
            m_slide->setStartValue(outsidePosition(target));
            m_slide->setEndValue(target.topLeft());
            m_slide->start();
        }
        return;
    }

    if (animate && isVisible()) {
        // Starting from the current position lets the card turn back smoothly when it is dismissed
        // halfway through sliding in.
        m_slide->setStartValue(pos());
        m_slide->setEndValue(outsidePosition(targetGeometry()));
        m_slide->start();
    } else {
        finishHiding();
    }
}

void FloatingPanel::finishHiding()
{
    hide();
    if (m_content) {
        m_content->removeEventFilter(this);
        // The guarded pointer becomes null with this, which makes the next presentation build new
        // content.
        delete m_content;
    }
}

QRect FloatingPanel::targetGeometry() const
{
    const QWidget *host = parentWidget();
    if (!host)
        return {};
    const int width = cardWidth(host->width());
    return cardGeometry(host->size(), m_placement, m_expandContent, contentHeightForWidth(m_content, width),
                        host->layoutDirection());
}

// Only the coordinate across the card's edge changes. A leading card 340 wide goes to x = -340,
// just out of sight, or to the host's width in a right-to-left layout.
QPoint FloatingPanel::outsidePosition(const QRect &target) const
{
    const QWidget *host = parentWidget();
    const int hostWidth = host ? host->width() : 0;
    const int hostHeight = host ? host->height() : 0;
    const bool rightToLeft = host && host->layoutDirection() == Qt::RightToLeft;
    switch (m_placement) {
    case Placement::topLeading:
        return rightToLeft ? QPoint(hostWidth, target.y()) : QPoint(-target.width(), target.y());
    case Placement::topTrailing:
        return rightToLeft ? QPoint(-target.width(), target.y()) : QPoint(hostWidth, target.y());
    case Placement::bottom:
        return QPoint(target.x(), hostHeight);
    }
    return target.topLeft();
}

void FloatingPanel::place()
{
    // A card that is sliding out must not be pulled back into place by a resize.
    if (!m_presented)
        return;
    const QRect target = targetGeometry();
    resize(target.size());
    layoutContent();
    // A slide under way ends where the card now belongs.
    if (m_slide->state() == QAbstractAnimation::Running)
        m_slide->setEndValue(target.topLeft());
    else
        move(target.topLeft());
}

void FloatingPanel::layoutContent()
{
    if (!m_content)
        return;
    int height = this->height();
    // Content that does not ask for more keeps its own height, at the card's top.
    if (!(m_content->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag))
        height = std::min(height, contentHeightForWidth(m_content, width()));
    m_content->setGeometry(0, 0, width(), height);
}

bool FloatingPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The height of an expanded card depends on the host alone, so layout requests from its
    // content matter only to a card that hugs it.
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange))
        place();
    else if (watched == m_content && event->type() == QEvent::LayoutRequest && !m_expandContent)
        place();
    return QWidget::eventFilter(watched, event);
}

void FloatingPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::Window);
    // Bars are slightly see-through, so the canvas shows faintly beneath.
    fill.setAlphaF(0.92);
    const double radius = scaledSize(kCornerRadius);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(card, fill);
}

} // namespace corvantis
