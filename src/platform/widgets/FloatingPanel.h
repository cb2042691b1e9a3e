#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

class QPropertyAnimation;

namespace corvantis {

// A card laid over its host widget (the area over the canvas): translucent
// bar-coloured fill, rounded corners, a soft shadow, kept a margin off the
// host's edges, sliding in from and out to its edge when it is presented and
// dismissed. Its content is made each time the panel is presented and
// destroyed once it is hidden, so nothing of it survives a hide.
//
// The card is as wide as the host minus the margins, at most the panel's
// width. An expanded panel reaches from the top margin to the bottom margin;
// otherwise the card hugs its content's height.
class FloatingPanel : public QWidget
{
    Q_OBJECT
public:
    enum class Placement {
        // Slides in from the leading edge.
        topLeading,
        // Slides in from the trailing edge.
        topTrailing,
        // Centred, slides in from the bottom edge.
        bottom,
    };

    using ContentFactory = std::function<QWidget *(QWidget *parent)>;

    // Starts hidden; follows the host's size from then on.
    FloatingPanel(Placement placement, bool expandContent, ContentFactory makeContent, QWidget *host);

    Placement placement() const { return m_placement; }
    bool isPresented() const { return m_presented; }
    // Slides the panel in or out (at once while animations are off).
    void setPresented(bool presented);

    // The held view; null while the panel is hidden.
    QWidget *content() const { return m_content; }

    // The card's rectangle inside a host area of `area` size, for content
    // that is `contentHeight` tall at the card's width.
    static QRect cardGeometry(const QSize &area, Placement placement, bool expandContent, int contentHeight,
                              Qt::LayoutDirection direction = Qt::LeftToRight);
    // The card width that an area of this width gives.
    static int cardWidth(int areaWidth);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect targetGeometry() const;
    // Where the card rests when slid out beyond its edge.
    QPoint outsidePosition(const QRect &target) const;
    void place();
    void layoutContent();
    void finishHiding();

    const Placement m_placement;
    const bool m_expandContent;
    const ContentFactory m_makeContent;
    bool m_presented = false;
    QPointer<QWidget> m_content;
    QPropertyAnimation *m_slide;
};

} // namespace corvantis
