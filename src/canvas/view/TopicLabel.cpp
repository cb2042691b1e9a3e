#include "canvas/view/TopicLabel.h"

#include "canvas/view/CanvasColors.h"
#include "canvas/view/CanvasNumbers.h"
#include "platform/FontService.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTextLine>

#include <algorithm>
#include <cmath>

namespace corvantis {

namespace {

// Lines that may grow without bound still need a width.
constexpr double kUnboundedWidth = 1e6;

// Line breaks become line separators, which the text layout breaks at.
QString layoutText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

} // namespace

QFont labelFont(const QString &fontName, double pixelSize, bool underline, bool strikethrough)
{
    QFont font = QGuiApplication::font();
    // The stored name is a face's; an unknown one draws in the default font.
    if (const std::optional<FontFace> face = FontService::shared().face(fontName)) {
        font.setFamily(face->family);
        font.setStyleName(face->styleName);
    }
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setUnderline(underline);
    font.setStrikeOut(strikethrough);
    return font;
}

Qt::Alignment labelAlignment(const std::optional<TopicTextAlignment> &alignment)
{
    switch (alignment.value_or(TopicTextAlignment::left)) {
    case TopicTextAlignment::center:
        return Qt::AlignHCenter;
    case TopicTextAlignment::right:
        return Qt::AlignRight;
    case TopicTextAlignment::left:
    case TopicTextAlignment::justified:
        break;
    }
    return Qt::AlignLeft;
}

TopicLabelStyle TopicLabelStyle::of(const Topic &topic)
{
    const std::optional<TopicStyle> &style = topic.style;
    TopicLabelStyle result;
    result.fontSize = drawableNumber(style ? style->fontSize : std::nullopt, 20, 1, 1000);
    result.font = labelFont(style ? style->fontName.value_or(QString()) : QString(), result.fontSize,
                            topic.isTextUnderline(), topic.isTextStrikethrough());
    result.color = style && style->textColor ? *style->textColor : primaryColor();
    result.alignment = labelAlignment(style ? style->textAlignment : std::nullopt);
    return result;
}

QTextOption TopicLabelStyle::textOption() const
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

bool isLabelShown(const Topic &topic, bool isEditingLabel)
{
    return isEditingLabel || topic.hasLabel() || !topic.hasImageName();
}

LabelText::LabelText(const QString &text, const TopicLabelStyle &style)
    : m_text(text), m_font(style.font), m_option(style.textOption())
{
}

// Laid out anew whenever it is needed: a map has many labels, and a kept
// layout holds the shaped glyphs of its text.
double LabelText::layoutLines(QTextLayout &layout, double width, double *height) const
{
    double longest = 0;
    double top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += line.height();
        longest = std::max(longest, line.naturalTextWidth());
    }
    layout.endLayout();
    if (height)
        *height = top;
    return longest;
}

double LabelText::layoutLines(double width)
{
    QTextLayout layout(layoutText(m_text), m_font);
    layout.setTextOption(m_option);
    double height = 0;
    const double longest = layoutLines(layout, width, &height);
    m_laidOutWidth = width;
    m_size = m_text.isEmpty() ? QSizeF(0, 0) : QSizeF(width, height);
    return longest;
}

double LabelText::naturalWidth()
{
    if (m_naturalWidth < 0) {
        m_naturalWidth = m_text.isEmpty() ? 0 : std::ceil(layoutLines(kUnboundedWidth));
        m_naturalHeight = m_size.height();
    }
    return m_naturalWidth;
}

QSizeF LabelText::layout(double width)
{
    width = std::max(0.0, width);
    if (width == m_laidOutWidth)
        return m_size;
    // Where every line fits, the lines are those of the natural layout:
    // the common case, measured without shaping the text again.
    if (m_naturalWidth >= 0 && width >= m_naturalWidth) {
        m_laidOutWidth = width;
        m_size = m_text.isEmpty() ? QSizeF(0, 0) : QSizeF(width, m_naturalHeight);
        return m_size;
    }
    layoutLines(width);
    return m_size;
}

void LabelText::draw(QPainter *painter, const QPointF &origin, const QColor &color) const
{
    if (m_text.isEmpty())
        return;
    QTextLayout layout(layoutText(m_text), m_font);
    layout.setTextOption(m_option);
    layoutLines(layout, m_laidOutWidth, nullptr);
    painter->setPen(color);
    layout.draw(painter, origin);
}

} // namespace corvantis
