/*
 * Checks where a floating panel puts its card inside a host widget, when its content is built and
 * destroyed, and how it slides in and out. The fixture owns the host and hands each panel a
 * factory that counts its calls, so tests can present or dismiss a panel and then read back
 * geometry, visibility and build count. Animations are off unless a test turns them on, which lets
 * most checks follow a call directly; the sliding test polls the event loop instead.
 */
#include "platform/widgets/Animations.h"
#include "platform/widgets/FloatingPanel.h"
#include "platform/widgets/ScaledMetric.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using Placement = FloatingPanel::Placement;

// Content of a fixed natural height.
class FixedHeightContent : public QWidget
{
public:
    explicit FixedHeightContent(QWidget *parent, int height = 50) : QWidget(parent), m_height(height)
    {
        // The fixed vertical policy keeps the content at its hint's height, even in a card 560
        // high.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return QSize(100, m_height); }

private:
    int m_height;
};

class FloatingPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Animations::setEnabled(false);
        host.show();
    }
    // The factor is global and outlives a test, so a leftover 1.5 would scale the margins that
    // other tests expect to be 20.
    void TearDown() override { setTextSizeFactor(1.0); }

    FloatingPanel *makePanel(Placement placement, bool expand)
    {
        return new FloatingPanel(
            placement, expand,
            [this](QWidget *parent) {
                ++made;
                return new FixedHeightContent(parent);
            },
            &host);
    }

    QWidget host;
    // Goes up on each factory call, which tells a rebuilt content from a reused one.
    int made = 0;
};

struct GeometryCase
{
    int areaWidth;
    Placement placement;
    bool expand;
    QRect card;
};

TEST_F(FloatingPanelTest, CardKeepsTheMarginAndTheLargestWidth)
{
    // The host is 600 high, so an expanding card is 600 - 2 * 20 = 560 high and a bottom card
    // starts at 600 - 20 - 50 = 530. At width 1200 the trailing card starts at 1200 - 20 - 340 =
    // 840 and the centred one at (1200 - 340) / 2 = 430.
    const GeometryCase cases[] = {
        // Narrow: as wide as the area less 20 on each side.
        {300, Placement::topLeading, true, QRect(20, 20, 260, 560)},
        {300, Placement::topTrailing, true, QRect(20, 20, 260, 560)},
        {300, Placement::bottom, false, QRect(20, 530, 260, 50)},
        // Wide: 340 at most, in its corner or centred at the bottom.
        {1200, Placement::topLeading, true, QRect(20, 20, 340, 560)},
        {1200, Placement::topTrailing, true, QRect(840, 20, 340, 560)},
        {1200, Placement::bottom, false, QRect(430, 530, 340, 50)},
        // Hugging at the top.
        {1200, Placement::topLeading, false, QRect(20, 20, 340, 50)},
    };
    for (const GeometryCase &c : cases) {
        host.resize(c.areaWidth, 600);
        FloatingPanel *panel = makePanel(c.placement, c.expand);
        panel->setPresented(true);
        EXPECT_EQ(panel->geometry(), c.card) << c.areaWidth << " " << int(c.placement) << " " << c.expand;
        // The content fills the card's width and keeps its own height.
        EXPECT_EQ(panel->content()->geometry(), QRect(0, 0, c.card.width(), 50));
        delete panel;
    }
}

TEST_F(FloatingPanelTest, FollowsTheHostSizeAndReadingDirection)
{
    host.resize(1200, 600);
    FloatingPanel *panel = makePanel(Placement::topLeading, true);
    panel->setPresented(true);
    // No call to the panel follows the resize: it has to notice the host's change itself.
    host.resize(300, 400);
    EXPECT_EQ(panel->geometry(), QRect(20, 20, 260, 360));
    host.resize(1200, 600);
    // Leading now means the right side, hence x = 840.
    host.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(panel->geometry(), QRect(840, 20, 340, 560));
}

TEST_F(FloatingPanelTest, ContentExistsOnlyWhileShown)
{
    host.resize(800, 600);
    FloatingPanel *panel = makePanel(Placement::topTrailing, true);
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(panel->content());
    EXPECT_FALSE(panel->isVisibleTo(&host));

    panel->setPresented(true);
    EXPECT_EQ(made, 1);
    // QPointer turns null when the widget is destroyed. No events run before the check below, so
    // the content must go within setPresented(false) itself, not through a deferred delete.
    QPointer<QWidget> content = panel->content();
    EXPECT_TRUE(panel->isVisibleTo(&host));

    panel->setPresented(false);
    EXPECT_FALSE(content);
    EXPECT_FALSE(panel->isVisibleTo(&host));
    panel->setPresented(true);
    EXPECT_EQ(made, 2);
}

TEST_F(FloatingPanelTest, SlidesInFromItsEdgeWhenAnimated)
{
    Animations::setEnabled(true);
    host.resize(1200, 600);
    FloatingPanel *panel = makePanel(Placement::topTrailing, true);
    panel->setPresented(true);
    // Starts beyond the trailing edge.
    EXPECT_GE(panel->x(), 1200);
    EXPECT_EQ(panel->size(), QSize(340, 560));
    // Waits about a second at most and stops as soon as the panel arrives.
    for (int i = 0; i < 100 && panel->x() != 840; ++i)
        QTest::qWait(10);
    EXPECT_EQ(panel->pos(), QPoint(840, 20));

    panel->setPresented(false);
    // The content has to last through the slide out; it goes once the panel is hidden.
    EXPECT_TRUE(panel->content());
    for (int i = 0; i < 100 && panel->isVisible(); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->content());
}

TEST_F(FloatingPanelTest, GrowsWithTheTextSize)
{
    // At 1.5 the height is 600 - 2 * 30 = 540, and a 300 wide area leaves 300 - 60 = 240, below
    // the 510 limit.
    setTextSizeFactor(1.5);
    // Margin 30, largest width 510.
    EXPECT_EQ(FloatingPanel::cardGeometry(QSize(1200, 600), Placement::topLeading, true, 0), QRect(30, 30, 510, 540));
    EXPECT_EQ(FloatingPanel::cardWidth(300), 240);
}

} // namespace
} // namespace corvantis
