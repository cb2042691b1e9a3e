/*
 * Links a colour picker to a topic field that is reached only through the given read and write
 * functions. A refresh shows the colour the items share; an edit in the picker runs choose, which
 * either writes to the topics or, for a "no colour" that may not clear the field, shows the common
 * colour again.
 */
#include "inspector/ColorFieldInspector.h"

#include "inspector/CommonValue.h"
#include "inspector/TopicEdits.h"
#include "inspector/controls/ColorChoice.h"
#include "inspector/controls/ColorPickerView.h"
#include "inspector/controls/InspectorRowView.h"

#include <QVBoxLayout>

namespace corvantis {

ColorFieldInspector::ColorFieldInspector(const QString &field, const QString &label, const QString &help, Read read,
                                         Write write, NoColor noColor, QWidget *parent)
    : FieldInspector(field, parent), m_label(label), m_read(std::move(read)), m_write(std::move(write)),
      m_noColor(noColor)
{
    m_picker = new ColorPickerView;
    auto *row = new InspectorRowView(label, false, m_picker, this);
    row->setToolTip(help);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row);
    connect(m_picker, &ColorPickerView::selectionEdited, this, &ColorFieldInspector::choose);
}

std::optional<QColor> ColorFieldInspector::read(const Topic &topic) const
{
    const std::optional<QColor> color = m_read(topic);
    if (!color)
        return std::nullopt;
    return atColorTextPrecision(*color);
}

void ColorFieldInspector::refresh()
{
    m_picker->setSelection(commonValue<QColor>(items(), [this](const Topic &topic) { return read(topic); }));
}

void ColorFieldInspector::choose(const std::optional<QColor> &color, quint64 gesture)
{
    if (!color) {
        // Tested on liveTopics, not on the snapshots that refresh reads. Two red topics can be
        // cleared; red with blue, or red with none, has no common colour and is left alone.
        const bool clears = m_noColor == NoColor::clearsField &&
                            commonValueOf<QColor>(liveTopics(items()), [this](const Topic &t) { return read(t); });
        if (!clears) {
            showCommonValue();
            return;
        }
    }
    // Rounded just as read() does, so the picker shows the same colour that a later refresh reads
    // back. An empty value reaches m_write as the request to remove the field.
    const std::optional<QColor> value = color ? std::optional(atColorTextPrecision(*color)) : std::nullopt;
    editTopics(items(), m_label, fieldMergeKey(field(), gesture),
               [this, &value](Topic &topic, const CanvasItem &) { m_write(topic, value); });
    m_picker->setSelection(value);
}

} // namespace corvantis
