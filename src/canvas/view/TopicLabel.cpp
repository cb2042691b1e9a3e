#include "canvas/view/TopicLabel.h"

#include "canvas/view/CanvasColors.h"
#include "canvas/view/CanvasNumbers.h"
#include "platform/FontService.h"

#include <QGuiApplication>
#include <QHash>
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

// Lays the lines out at `width` from the top; gives the width of the longest
// line and the height of the block. Laid out anew whenever it is needed: a
// map has many labels, and a kept layout holds the shaped glyphs of its text.
double setLines(QTextLayout &layout, double width, double *height)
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

// What makes one label font; a map uses a handful of these.
struct LabelFontKey
{
    QString fontName;
    int pixelSize;
    bool underline;
    bool strikethrough;

    bool operator==(const LabelFontKey &) const = default;
};

size_t qHash(const LabelFontKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.fontName, key.pixelSize, key.underline, key.strikethrough);
}

QFont makeLabelFont(const LabelFontKey &key)
{
    QFont font = QGuiApplication::font();
    // The stored name is a face's; an unknown one draws in the default font.
    if (const std::optional<FontFace> face = FontService::shared().face(key.fontName)) {
        font.setFamily(face->family);
        font.setStyleName(face->styleName);
    }
    font.setPixelSize(key.pixelSize);
    font.setUnderline(key.underline);
    font.setStrikeOut(key.strikethrough);
    return font;
}

// The fonts handed out so far, each shared by every label set in it, for
// the application font they were made from.
class LabelFontCache
{
public:
    QFont font(const LabelFontKey &key)
    {
        const QFont base = QGuiApplication::font();
        // A hostile map may name endless fonts and sizes; past this the
        // cache starts again (fonts handed out stay valid).
        constexpr qsizetype kMaxFonts = 256;
        if (base != m_base || m_fonts.size() >= kMaxFonts) {
            m_fonts.clear();
            m_base = base;
        }
        auto it = m_fonts.constFind(key);
        if (it == m_fonts.cend())
            it = m_fonts.insert(key, makeLabelFont(key));
        return *it;
    }

private:
    QFont m_base;
    QHash<LabelFontKey, QFont> m_fonts;
};

} // namespace

QFont labelFont(const QString &fontName, double pixelSize, bool underline, bool strikethrough)
{
    static LabelFontCache cache;
    return cache.font({fontName, std::max(1, int(std::lround(pixelSize))), underline, strikethrough});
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

double LabelText::layoutLines(double width)
{
    QTextLayout layout(layoutText(m_text), m_font);
    layout.setTextOption(m_option);
    double height = 0;
    const double longest = setLines(layout, width, &height);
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

void drawLabelText(QPainter *painter, const QString &text, const TopicLabelStyle &style, const QRectF &textRect)
{
    if (text.isEmpty())
        return;
    QTextLayout layout(layoutText(text), style.font);
    layout.setTextOption(style.textOption());
    setLines(layout, std::max(0.0, textRect.width()), nullptr);
    painter->setPen(style.color);
    layout.draw(painter, textRect.topLeft());
}

} // namespace corvantis
