#include "inspector/ColorFieldInspector.h"

#include "inspector/CommonValue.h"
#include "inspector/TopicEdits.h"
#include "inspector/controls/ColorChoice.h"
#include "inspector/controls/ColorPickerView.h"


namespace corvantis {

ColorFieldInspector::ColorFieldInspector(const QString &field, const QString &label, const QString &help, Read read,
                                         Write write, NoColor noColor, QWidget *parent)
    : FieldInspector(field, parent), m_label(label), m_read(std::move(read)), m_write(std::move(write)),
      m_noColor(noColor)
{
    m_picker = new ColorPickerView;
    makeRow(label, false, m_picker, help);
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
        const bool clears = m_noColor == NoColor::clearsField &&
                            commonValueOf<QColor>(liveTopics(items()), [this](const Topic &t) { return read(t); });
        if (!clears) {
            // Nothing is written: the row shows the common value again.
            refresh();
            return;
        }
    }
    const std::optional<QColor> value = color ? std::optional(atColorTextPrecision(*color)) : std::nullopt;
    editTopics(items(), m_label, fieldMergeKey(field(), gesture),
               [this, &value](Topic &topic, const CanvasItem &) { m_write(topic, value); });
    m_picker->setSelection(value);
}

} // namespace corvantis
