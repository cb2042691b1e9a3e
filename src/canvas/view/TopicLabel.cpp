#include "canvas/view/TopicLabel.h"

#include "canvas/view/CanvasColors.h"
#include "canvas/view/CanvasNumbers.h"
#include "platform/FontService.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLine>

#include <algorithm>
#include <cmath>

namespace corvantis {

namespace {

// Lines that may grow without bound still need a width.
constexpr double kUnboundedWidth = 1e6;
// No box shows a label's text taller than this (the largest size a stored
// number may give a topic); lines beyond it are not laid out.
constexpr double kMaxTextHeight = 1e5;
// Wrapping at word boundaries looks for the end of the word on every line,
// so a word much longer than a line costs its length for each of its lines.
// Text with a longer run than this between places to break wraps anywhere.
constexpr qsizetype kLongestWrappedRun = 1000;
// Past this many measurements, or this many characters of their texts, the
// remembered ones are forgotten all at once: room for a few fonts over every
// label of a map of 100,000 topics (a theme applied and undone measures each
// label in its old and its new font), under 90 MB at the most.
constexpr qsizetype kMaxRememberedMeasures = qsizetype(1) << 19;
constexpr qsizetype kMaxRememberedCharacters = qsizetype(1) << 23;

// Line breaks become line separators, which the text layout breaks at.
QString layoutText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

bool hasLongUnbrokenRun(const QString &text)
{
    if (text.size() <= kLongestWrappedRun)
        return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype previous = 0;
    for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        if (at - previous > kLongestWrappedRun)
            return true;
        previous = at;
    }
    return false;
}

// The label's own text option for `text`.
QTextOption layoutOption(const TopicLabelStyle &style, const QString &text)
{
    QTextOption option = style.textOption();
    if (hasLongUnbrokenRun(text))
        option.setWrapMode(QTextOption::WrapAnywhere);
    return option;
}

// Lays the lines out at `width` from the top, no further than the tallest
// text shown; gives the width of the longest line and the height of the
// block.
double setLines(QTextLayout &layout, double width, double *height)
{
    double longest = 0;
    double top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && top < kMaxTextHeight; line = layout.createLine()) {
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

struct MeasureKey
{
    QString text;
    QFont font;

    bool operator==(const MeasureKey &) const = default;
};

size_t qHash(const MeasureKey &key, size_t seed = 0) { return qHashMulti(seed, key.text, key.font); }

// The natural sizes of the labels measured so far: a map repeats its labels
// ("Main Topic", "Subtopic") in one font many times, and a restyle measures
// every label of the map again.
struct RememberedMeasures
{
    QHash<MeasureKey, QSizeF> sizes;
    // Of the texts in `sizes`, which may outlive the labels they came from.
    qsizetype characters = 0;
};

RememberedMeasures &rememberedMeasures()
{
    static RememberedMeasures measures;
    return measures;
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

quint64 &labelsMeasured()
{
    static quint64 count = 0;
    return count;
}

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

LabelText::LabelText(const QString &text, const TopicLabelStyle &style) : m_text(text), m_style(style)
{
}

double LabelText::layoutLines(double width)
{
    const QString text = layoutText(m_text);
    QTextLayout layout(text, m_style.font);
    layout.setTextOption(layoutOption(m_style, text));
    double height = 0;
    const double longest = setLines(layout, width, &height);
    m_laidOutWidth = width;
    m_size = m_text.isEmpty() ? QSizeF(0, 0) : QSizeF(width, height);
    return longest;
}

quint64 LabelText::measuredCount() { return labelsMeasured(); }

double LabelText::naturalWidth()
{
    if (m_naturalWidth >= 0)
        return m_naturalWidth;
    ++labelsMeasured();
    if (m_text.isEmpty()) {
        m_naturalWidth = 0;
        return 0;
    }
    RememberedMeasures &remembered = rememberedMeasures();
    const MeasureKey key{m_text, m_style.font};
    auto known = remembered.sizes.constFind(key);
    if (known == remembered.sizes.cend()) {
        const double longest = layoutLines(kUnboundedWidth);
        if (remembered.sizes.size() >= kMaxRememberedMeasures
            || remembered.characters + m_text.size() > kMaxRememberedCharacters) {
            remembered.sizes.clear();
            remembered.characters = 0;
        }
        remembered.characters += m_text.size();
        known = remembered.sizes.insert(key, QSizeF(longest, m_size.height()));
    }
    m_naturalWidth = std::ceil(known->width());
    m_naturalHeight = known->height();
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

LabelLines::LabelLines(const QString &text, const TopicLabelStyle &style, double width)
    : m_layout(layoutText(text), style.font)
{
    m_layout.setTextOption(layoutOption(style, m_layout.text()));
    // Keeps the shaped glyphs: without them every draw shapes the text again.
    m_layout.setCacheEnabled(true);
    setLines(m_layout, std::max(0.0, width), nullptr);
}

void LabelLines::draw(QPainter *painter, const QPointF &topLeft, const QColor &color, const QRectF &clip) const
{
    if (m_layout.text().isEmpty())
        return;
    painter->setPen(color);
    // Only the lines in the clip are drawn; a long label has many.
    m_layout.draw(painter, topLeft, {}, clip);
}

} // namespace corvantis
