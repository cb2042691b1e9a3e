/*
 * Shows a numeric property of the selected topics in a stepper field and writes committed numbers
 * back. refresh() passes the stored numbers through shownInteger() for display only, so a fraction
 * in a topic stays until a commit replaces it.
 */
#include "inspector/NumberFieldInspector.h"

#include "inspector/CommonValue.h"
#include "inspector/TopicEdits.h"
#include "inspector/controls/UnitFieldStepper.h"


#include <algorithm>
#include <cmath>

namespace corvantis {

std::optional<qint64> shownInteger(std::optional<double> value, double shownMinimum, double shownMaximum)
{
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    // Limiting comes before the cast, as a huge double would not fit into qint64. With limits 1
    // and 1000, 12.7 gives 12, 0.4 gives 1 and 1500 gives 1000.
    return qint64(std::trunc(std::clamp(*value, shownMinimum, shownMaximum)));
}

NumberFieldInspector::NumberFieldInspector(const QString &field, const QString &label, const QString &help,
                                           Range range, Read read, Drawn drawn, Write write, QWidget *parent)
    : FieldInspector(field, parent), m_label(label), m_range(range), m_read(std::move(read)),
      m_drawn(std::move(drawn)), m_write(std::move(write))
{
    m_stepper = new UnitFieldStepper(range.lower, range.upper, QStringLiteral("pt"));
    m_stepper->setMixedState(true);
    makeRow(label, false, m_stepper, help);
    connect(m_stepper, &UnitFieldStepper::committed, this, &NumberFieldInspector::commit);
}

void NumberFieldInspector::refresh()
{
    const std::optional<double> common = commonValue<double>(items(), m_read);
    m_stepper->setValue(shownInteger(common, m_range.shownMinimum, m_range.shownMaximum));
    // Tests the common value and not the shown integer: a common number that is not finite leaves
    // the field empty but not mixed.
    m_stepper->setMixedState(!common);
    // Never a number left from another selection: the items are in canvas order.
    if (!common && !items().isEmpty()) {
        const double drawn = m_drawn(items().first().proxy->topic);
        // A first topic drawn at 2.5 makes steps start from 2; a drawn number that is not finite
        // makes them start from 0.
        m_stepper->setStepOrigin(shownInteger(drawn, m_range.shownMinimum, m_range.shownMaximum).value_or(0));
    }
}

void NumberFieldInspector::commit(qint64 value, quint64 gesture)
{
    const double number = double(value);
    editTopics(items(), m_label, fieldMergeKey(field(), gesture),
               [this, number](Topic &topic, const CanvasItem &item) { m_write(topic, number, item); });
}

} // namespace corvantis
