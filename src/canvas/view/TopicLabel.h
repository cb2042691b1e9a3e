#pragma once

#include "model/Topic.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

class QPainter;

namespace corvantis {

// How a topic's label text is set, from its style with the canvas defaults:
// the application font at 20 pixels in the primary colour, leading-aligned.
struct TopicLabelStyle
{
    QFont font;
    // The style's size as stored (limited to a drawable range); also the
    // label's minimum height.
    double fontSize = 20;
    QColor color;
    // Left, centre or right; justified text is set leading like left.
    Qt::Alignment alignment = Qt::AlignLeft;

    static TopicLabelStyle of(const Topic &topic);

    // The options of the label's text (and of its editor): the alignment,
    // wrapping at word boundaries and, for a word too long for the line,
    // anywhere.
    QTextOption textOption() const;
};

// The face a topic style names (a face's PostScript name, or a family name
// for its regular face) at `pixelSize`: a name no installed face bears, and
// the empty name, give the application font at that size.
QFont labelFont(const QString &fontName, double pixelSize, bool underline, bool strikethrough);

Qt::Alignment labelAlignment(const std::optional<TopicTextAlignment> &alignment);

// Whether the topic shows a label part: always while its label is edited,
// and otherwise unless it has an image and no label.
bool isLabelShown(const Topic &topic, bool isEditingLabel);

// A label's text laid out for drawing. Line breaks in the text are kept;
// lines wrap at the width they are given.
class LabelText
{
public:
    LabelText(const QString &text, const TopicLabelStyle &style);

    const QString &text() const { return m_text; }

    // The width of the longest line when nothing wraps.
    double naturalWidth();
    // How many labels were measured so far (each label once, whether its
    // size was remembered or not): a restyle that keeps every box measures
    // none.
    static quint64 measuredCount();
    // Lays the text out in lines of `width` and gives the size of the block
    // (an empty text takes no room).
    QSizeF layout(double width);
    QSizeF size() const { return m_size; }

private:
    double layoutLines(double width);

    QString m_text;
    TopicLabelStyle m_style;
    QSizeF m_size;
    double m_naturalWidth = -1;
    double m_naturalHeight = 0;
    double m_laidOutWidth = -1;
};

// A label's text laid out at a width for drawing, as LabelText lays it out:
// made once for as long as the text, the style and the width stay.
class LabelLines
{
public:
    LabelLines(const QString &text, const TopicLabelStyle &style, double width);

    // Draws the lines that meet `clip` from `topLeft`, in `color`.
    void draw(QPainter *painter, const QPointF &topLeft, const QColor &color, const QRectF &clip) const;

private:
    QTextLayout m_layout;
};

} // namespace corvantis
