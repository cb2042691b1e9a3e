/*
 * Checks how a topic's label is prepared for drawing: whether it is shown at all, what font,
 * colour and alignment its style resolves to, and how its text breaks into lines.
 * TopicLabelStyle::of turns a topic into a style, and LabelText takes a string with that style and
 * answers with a natural width and a size for each width it is laid out in. Line heights are
 * compared with a single line measured in the same test, not with fixed numbers, because they
 * depend on the font in use. The application font is state shared by the whole process, so the
 * test that replaces it has to put it back.
 */
#include "canvas/view/CanvasColors.h"
#include "canvas/view/TopicLabel.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

namespace corvantis {
namespace {

TEST(RenderLabelTest, LabelIsLeftOutOnlyForAnImageWithoutLabelWhileNotEditing)
{
    struct Case
    {
        std::optional<QString> label;
        std::optional<QString> imageName;
        bool editing;
        bool shown;
    };
    // Empty and absent count alike in both fields: an empty image name is no image, so the third
    // row shows its label, and an empty label beside "star" is left out just as an absent one is.
    // Rows four and six differ only in editing, which alone brings the label back.
    const Case cases[] = {
        {QString("Text"), std::nullopt, false, true},   {std::nullopt, std::nullopt, false, true},
        {QString(), QString(), false, true},            {std::nullopt, QString("star"), false, false},
        {QString(), QString("star"), false, false},     {std::nullopt, QString("star"), true, true},
        {QString("Text"), QString("star"), false, true},
    };
    for (const Case &c : cases) {
        Topic topic(QStringLiteral("T"));
        topic.label = c.label;
        topic.imageName = c.imageName;
        EXPECT_EQ(isLabelShown(topic, c.editing), c.shown)
            << c.label.value_or("<absent>").toStdString() << " / " << c.imageName.value_or("<absent>").toStdString();
    }
}

TEST(RenderLabelTest, FontIsSetInPixelsAndUnknownFamiliesFallBackToTheApplicationFont)
{
    // The last two arguments are underline and strikethrough; the two calls here set opposite
    // ones, so swapping them would fail. DejaVu Sans has to be available or be the application
    // font, since an unknown family is replaced.
    const QFont dejaVu = labelFont(QStringLiteral("DejaVu Sans"), 30, true, false);
    EXPECT_EQ(dejaVu.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(dejaVu.pixelSize(), 30);
    EXPECT_TRUE(dejaVu.underline());
    EXPECT_FALSE(dejaVu.strikeOut());

    const QFont unknown = labelFont(QStringLiteral("No Such Font Family 123"), 20, false, true);
    EXPECT_EQ(unknown.family(), QGuiApplication::font().family());
    EXPECT_EQ(unknown.pixelSize(), 20);
    EXPECT_TRUE(unknown.strikeOut());
    EXPECT_EQ(labelFont(QString(), 20, false, false).family(), QGuiApplication::font().family());
}

// Label fonts are handed out again for the same request, but follow a new
// application font.
TEST(RenderLabelTest, FontFollowsTheApplicationFontOnceItChanges)
{
    const QFont original = QGuiApplication::font();
    EXPECT_EQ(labelFont(QString(), 20, false, false), labelFont(QString(), 20, false, false));
    QFont changed = original;
    // The new family must differ from the current one, or a stale font could pass the family
    // check.
    changed.setFamily(original.family() == QStringLiteral("DejaVu Serif") ? QStringLiteral("DejaVu Sans")
                                                                          : QStringLiteral("DejaVu Serif"));
    changed.setWeight(QFont::Bold);
    QGuiApplication::setFont(changed);
    const QFont after = labelFont(QString(), 20, false, false);
    // Restored before the expectations, as the last one asks for a label font under the original
    // again.
    QGuiApplication::setFont(original);
    EXPECT_EQ(after.family(), changed.family());
    EXPECT_EQ(after.weight(), QFont::Bold);
    EXPECT_EQ(after.pixelSize(), 20);
    EXPECT_NE(labelFont(QString(), 20, false, false).weight(), QFont::Bold);
}

TEST(RenderLabelTest, StyleDefaultsAndAlignments)
{
    Topic plain(QStringLiteral("T"));
    plain.style.reset();
    const TopicLabelStyle defaults = TopicLabelStyle::of(plain);
    EXPECT_EQ(defaults.fontSize, 20);
    EXPECT_EQ(defaults.font.pixelSize(), 20);
    EXPECT_EQ(defaults.color, primaryColor());
    EXPECT_EQ(defaults.alignment, Qt::AlignLeft);

    EXPECT_EQ(labelAlignment(TopicTextAlignment::left), Qt::AlignLeft);
    EXPECT_EQ(labelAlignment(TopicTextAlignment::center), Qt::AlignHCenter);
    EXPECT_EQ(labelAlignment(TopicTextAlignment::right), Qt::AlignRight);
    // Justified text is set leading, never stretched.
    EXPECT_EQ(labelAlignment(TopicTextAlignment::justified), Qt::AlignLeft);

    Topic styled(QStringLiteral("S"));
    TopicStyle style;
    style.fontSize = 30;
    style.textColor = QColor(1, 2, 3);
    style.textUnderline = true;
    style.textStrikethrough = true;
    styled.style = style;
    const TopicLabelStyle set = TopicLabelStyle::of(styled);
    EXPECT_EQ(set.fontSize, 30);
    EXPECT_EQ(set.color, QColor(1, 2, 3));
    EXPECT_TRUE(set.font.underline());
    EXPECT_TRUE(set.font.strikeOut());
    // Breaks between words where it can and inside a word where it must, so a word wider than the
    // label still wraps.
    EXPECT_EQ(set.textOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST(RenderLabelTest, TextKeepsItsLineBreaksAndWrapsAtTheGivenWidth)
{
    const TopicLabelStyle style = TopicLabelStyle::of(Topic(QStringLiteral("T")));
    LabelText empty(QString(), style);
    EXPECT_EQ(empty.naturalWidth(), 0);
    EXPECT_EQ(empty.layout(100), QSizeF(0, 0));

    LabelText one(QStringLiteral("One line"), style);
    const double oneLine = one.layout(one.naturalWidth()).height();
    EXPECT_GT(oneLine, 0);

    LabelText two(QStringLiteral("One line\nand another"), style);
    EXPECT_DOUBLE_EQ(two.layout(two.naturalWidth()).height(), 2 * oneLine);
    // The natural width of several lines is that of the widest, here the second.
    EXPECT_EQ(two.naturalWidth(), LabelText(QStringLiteral("and another"), style).naturalWidth());

    LabelText wraps(QStringLiteral("several words that wrap"), style);
    const double natural = wraps.naturalWidth();
    EXPECT_DOUBLE_EQ(wraps.layout(natural).height(), oneLine);
    EXPECT_GT(wraps.layout(natural / 2).height(), oneLine);
}

// A label of one endless word wraps in time linear in its length and lays out
// no more lines than a box can be tall; its text stays whole.
TEST(RenderLabelTest, ALongUnbrokenLabelLaysOutOnlyTheLinesABoxShows)
{
    const TopicLabelStyle style = TopicLabelStyle::of(Topic(QStringLiteral("T")));
    const QString word(200000, QLatin1Char('w'));
    LabelText text(word, style);
    EXPECT_GT(text.naturalWidth(), 0);
    const QSizeF size = text.layout(300);
    const double oneLine = LabelText(QStringLiteral("w"), style).layout(300).height();
    // Lines are laid out until the height reaches 1e5, so the overshoot is less than one line: at
    // 24 a line, 4167 lines make 100008.
    EXPECT_GE(size.height(), 1e5);
    EXPECT_LT(size.height(), 1e5 + oneLine);
    EXPECT_EQ(text.text(), word);
}

} // namespace
} // namespace corvantis
