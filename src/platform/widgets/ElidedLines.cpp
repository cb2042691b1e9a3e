/*
 * Wraps text line by line with QTextLayout and leaves the shortening of the last permitted line to
 * QFontMetrics.
 */
#include "platform/widgets/ElidedLines.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

namespace corvantis {

QString elidedLines(const QString &text, const QFont &font, int width, int maxLines)
{
    // With no width or no lines to fill, the text comes back whole and unwrapped.
    if (text.isEmpty() || width <= 0 || maxLines <= 0)
        return text;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With maxLines 3, two wrapped lines are stored when this holds, and the third takes
        // everything left. A rest that fits the width gets no ellipsis.
        if (lines.size() == maxLines - 1) {
            // The last line shown takes the rest of the text, shortened.
            const QString rest = text.mid(line.textStart()).simplified();
            lines.append(QFontMetrics(font).elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines.join(u'\n');
}

} // namespace corvantis
