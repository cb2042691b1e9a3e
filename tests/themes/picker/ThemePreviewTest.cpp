/*
 * Checks how a theme becomes a small preview, first as a computed scene of frames, pens, branch
 * paths and a fill, then as the image a view paints. The scene tests change one theme value at a
 * time, build the scene with a fixed size and font metrics, and compare exact numbers. The later
 * tests go through the view, where the background is looked up by the theme's identifier instead
 * of being read from the theme passed in. The last one counts renders, since the view keeps its
 * image between paints.
 */
#include "themes/ThemeController.h"
#include "themes/ThemeFiles.h"
#include "themes/picker/ThemePreviewScene.h"
#include "themes/picker/ThemePreviewView.h"

#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corvantis;

namespace {

const QSizeF kSize(260, 200);

// The background is an argument of its own because the scene does not read it from the theme;
// without it the scene has no fill.
ThemePreviewScene sceneOf(const Theme &theme, std::optional<QColor> background = std::nullopt)
{
    return themePreviewScene(theme, kSize, QFontMetricsF(previewCaptionFont()), background);
}

// The arrows write through the optional topic and branch styles unchecked, so a new theme must
// come with both. The identifier is the same on each call, so in a theme store two such themes are
// one entry.
Theme styled(TopicShapeType shape, BranchType type)
{
    Theme theme(QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000A"));
    theme.topic->shapeType = shape;
    theme.branch->type = type;
    return theme;
}

TEST(ThemePreview, TemplateColoursByTopicNumber)
{
    const QColor a(Qt::red), b(Qt::green), c(Qt::blue), d(Qt::cyan);
    struct Case
    {
        std::optional<QList<QColor>> colours;
        QList<QColor> expected;
    };
    const QColor k(Qt::black);
    // A topic number past the end of the list takes the first colour; the list does not wrap
    // around. With two colours topic 4 gets a, where wrapping would give b. A missing list and an
    // empty one both give black.
    for (const Case &test : {Case{std::nullopt, {k, k, k, k, k, k}}, Case{QList<QColor>{}, {k, k, k, k, k, k}},
                             Case{QList<QColor>{a}, {a, a, a, a, a, a}}, Case{QList<QColor>{a, b}, {a, b, a, a, a, a}},
                             Case{QList<QColor>{a, b, c}, {a, b, c, a, a, a}},
                             Case{QList<QColor>{a, b, c, d}, {a, b, c, d, a, a}}}) {
        QList<QColor> got;
        for (int n = 1; n <= 6; ++n)
            got.append(previewTemplateColor(test.colours, n));
        EXPECT_EQ(got, test.expected);
    }
}

TEST(ThemePreview, OuterTopicsTakeTemplateColoursAndHalfWidths)
{
    Theme theme = styled(TopicShapeType::rounded, BranchType::linear);
    theme.topic->borderColor = QColor(Qt::magenta);
    theme.topic->borderWidth = 4;
    theme.topic->borderType = TopicBorderType::dashed;
    theme.floatingTopic->borderColor = QColor(Qt::yellow);
    // Magenta from the topic style has to lose to the template's red on an outer topic, while the
    // floating topic keeps its own yellow.
    theme.templateColors = QList<QColor>{QColor(Qt::red)};
    const ThemePreviewScene scene = sceneOf(theme);
    EXPECT_EQ(scene.floatingTopic.borderColor, QColor(Qt::yellow));
    EXPECT_EQ(scene.topics[3].borderColor, QColor(Qt::red));
    const std::optional<QPen> pen = scene.topics[0].borderPen();
    ASSERT_TRUE(pen);
    // Half of the stored width 4.
    EXPECT_EQ(pen->widthF(), 2);
    EXPECT_EQ(pen->capStyle(), Qt::RoundCap);
    // Dash lengths in points: 4 on, 4 off at width 2.
    EXPECT_EQ(pen->dashPattern(), (QList<qreal>{2, 2}));
    theme.topic->borderType = TopicBorderType::dotted;
    EXPECT_EQ(sceneOf(theme).topics[0].borderPen()->dashPattern(), (QList<qreal>{4, 4}));
    // Width 0 strokes nothing.
    theme.topic->borderWidth = 0;
    EXPECT_FALSE(sceneOf(theme).topics[0].borderPen());
}

TEST(ThemePreview, BranchWidthsAndDashes)
{
    struct Case
    {
        std::optional<double> width;
        double expected;
    };
    // Widths are halved and kept between limits: 6 gives 3, 1 stays at 1 instead of 0.5, and 1e12
    // stops at 500. A missing width and NaN both end at 1.
    for (const Case &c : {Case{std::nullopt, 1}, Case{1, 1}, Case{6, 3}, Case{std::numeric_limits<double>::quiet_NaN(), 1},
                          Case{1e12, 500}}) {
        Theme theme = styled(TopicShapeType::rounded, BranchType::linear);
        theme.branch->lineWidth = c.width;
        EXPECT_EQ(previewBranchWidth(theme), c.expected);
    }
    Theme theme = styled(TopicShapeType::rounded, BranchType::linear);
    theme.branch->lineWidth = 6;
    theme.branch->lineType = BranchLineType::dashed;
    // Copies the pen, as the scene it belongs to is a temporary that is gone after this statement.
    const QPen dashed = *sceneOf(theme).branches[0].pen;
    EXPECT_EQ(dashed.capStyle(), Qt::RoundCap);
    EXPECT_EQ(dashed.joinStyle(), Qt::RoundJoin);
    // QPen counts dash lengths in pen widths, so 10 points at width 3 are 10/3. The dotted line
    // below has 4 points, hence 4/3.
    EXPECT_EQ(dashed.dashPattern(), (QList<qreal>{10.0 / 3, 10.0 / 3}));
    theme.branch->lineType = BranchLineType::dotted;
    EXPECT_EQ(sceneOf(theme).branches[0].pen->dashPattern(), (QList<qreal>{4.0 / 3, 4.0 / 3}));
    // A theme without a branch style still draws its branches, with a solid pen.
    theme.branch.reset();
    EXPECT_EQ(sceneOf(theme).branches[0].pen->style(), Qt::SolidLine);
}

TEST(ThemePreview, BranchesBendTowardsTheFloatingTopicOnEachSide)
{
    for (BranchType type : {BranchType::angular, BranchType::curved, BranchType::linear, BranchType::rounded}) {
        for (int topic : {0, 3}) {
            SCOPED_TRACE(rawValue(type).toStdString() + (topic == 0 ? " right" : " left"));
            const ThemePreviewScene scene = sceneOf(styled(TopicShapeType::rounded, type));
            const QRectF p = scene.floatingTopic.frame;
            const QRectF c = scene.topics[topic].frame;
            const bool left = topic == 3;
            // The edge that faces the floating topic: the left one for a topic on the right, the
            // right one for a topic on the left.
            const double nearX = left ? c.right() : c.left();
            const QPainterPath &path = scene.branches[topic].path;
            EXPECT_EQ(path.elementAt(0), p.center());
            const QPointF end = path.elementAt(path.elementCount() - 1);
            EXPECT_DOUBLE_EQ(end.x(), nearX) << "no underline for a filled shape";
            EXPECT_DOUBLE_EQ(end.y(), c.center().y());
            const double middle = (p.center().x() + nearX) / 2;
            // Turns an offset towards the floating topic on both sides. With its centre at x 130
            // and a right topic's near edge at 200, the middle is 165 and the angular bend lies at
            // 155; for a left topic the offset is added instead.
            const double s = left ? 1 : -1;
            if (type == BranchType::angular)
                EXPECT_DOUBLE_EQ(path.elementAt(1).x, middle + 10 * s);
            if (type == BranchType::curved)
                EXPECT_DOUBLE_EQ(path.elementAt(1).x, middle + 12 * s);
            if (type == BranchType::rounded)
                EXPECT_DOUBLE_EQ(path.elementAt(1).x, middle);
            if (type == BranchType::linear)
                EXPECT_EQ(path.elementCount(), 2);
        }
    }
}

TEST(ThemePreview, LineShapeAndMissingTopicStyleDrawUnderlines)
{
    const ThemePreviewScene line = sceneOf(styled(TopicShapeType::line, BranchType::linear));
    const QRectF c = line.topics[0].frame;
    const QPainterPath &path = line.branches[0].path;
    // The line shape ends its branch with an underline 10 below the topic's centre, from the near
    // edge to the far one. The last two path elements are its ends.
    EXPECT_EQ(path.elementAt(path.elementCount() - 2), QPointF(c.left(), c.center().y() + 10));
    EXPECT_EQ(path.elementAt(path.elementCount() - 1), QPointF(c.right(), c.center().y() + 10));
    EXPECT_TRUE(line.topics[0].outline().isEmpty());

    Theme bare = styled(TopicShapeType::line, BranchType::linear);
    bare.topic.reset();
    const ThemePreviewScene none = sceneOf(bare);
    const QPainterPath &under = none.branches[5].path;
    const QRectF left = none.topics[5].frame;
    // Topic 5 is on the left, so its far edge is the left one. Without a topic style the underline
    // runs at the centre's height, with no offset of 10.
    EXPECT_EQ(under.elementAt(under.elementCount() - 1), QPointF(left.left(), left.center().y()));
    EXPECT_EQ(none.topics[5].backgroundColor, QColor(Qt::transparent));
}

TEST(ThemePreview, FillIsTheStoredBackgroundOverWhite)
{
    EXPECT_FALSE(sceneOf(styled(TopicShapeType::rounded, BranchType::linear)).fill);
    const ThemePreviewScene scene = sceneOf(styled(TopicShapeType::rounded, BranchType::linear), QColor(255, 0, 0, 128));
    ASSERT_TRUE(scene.fill);
    EXPECT_EQ(scene.fill->alpha(), 255);
    EXPECT_EQ(scene.fill->red(), 255);
    // Over white, green becomes 255 * (1 - 128/255) = 127; one step either way is left for
    // rounding.
    EXPECT_NEAR(scene.fill->green(), 127, 1);

    // The preview asks the store by identifier: an unknown one gives no fill,
    // whatever the previewed value holds.
    QTemporaryDir dir;
    // Declared after the temporary directory, so it is destroyed while that directory still
    // exists.
    ScopedUserThemesFolder folder(dir.path());
    Theme unknown = styled(TopicShapeType::rounded, BranchType::linear);
    unknown.backgroundColor = QColor(Qt::black);
    const QImage image = ThemePreviewView::render(unknown, QSize(260, 200), 1);
    EXPECT_EQ(image.pixelColor(130, 5).alpha(), 0);
    // Once stored, the stored copy's background shows.
    ASSERT_FALSE(ThemeController::updateTheme(unknown));
    EXPECT_EQ(ThemePreviewView::render(unknown, QSize(260, 200), 1).pixelColor(130, 5), QColor(Qt::black));
}

TEST(ThemePreview, AbsurdNumbersPreviewSafely)
{
    Theme theme = styled(TopicShapeType::rounded, BranchType::curved);
    const double huge = std::numeric_limits<double>::max();
    theme.topic->borderWidth = huge;
    theme.floatingTopic->borderWidth = -huge;
    theme.branch->lineWidth = std::numeric_limits<double>::infinity();
    theme.topic->fontSize = std::numeric_limits<double>::quiet_NaN();
    const QImage image = ThemePreviewView::render(theme, QSize(260, 200), 2);
    // The size is in device pixels: 260 x 200 at scale 2. What matters is that rendering ends with
    // an image of the right size; its content is not compared.
    EXPECT_EQ(image.size(), QSize(520, 400));
}

TEST(ThemePreview, ReselectingRendersNothingAndANewThemeRendersOnce)
{
    ThemePreviewView view(styled(TopicShapeType::rounded, BranchType::linear));
    view.resize(260, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // repaint() paints at once, unlike update(), so the count can be read straight after it.
    view.repaint();
    const int first = view.renderCount();
    // Showing the view and the explicit repaint share one rendered image. A count above 1 would
    // mean that the image is rebuilt on each paint.
    EXPECT_EQ(first, 1);
    view.setSelected(true);
    view.repaint();
    view.setSelected(false);
    view.repaint();
    EXPECT_EQ(view.renderCount(), first);
    view.setTheme(styled(TopicShapeType::pill, BranchType::linear));
    view.repaint();
    EXPECT_EQ(view.renderCount(), first + 1);
}

} // namespace
