#pragma once

#include "inspector/FieldInspector.h"
#include "model/Topic.h"

#include <functional>
#include <optional>

namespace corvantis {

class UnitFieldStepper;

// The whole number a stored number shows as: none when it is absent or not
// finite; otherwise the number limited to what the canvas draws
// ([shownMinimum, shownMaximum]) and truncated toward zero.
std::optional<qint64> shownInteger(std::optional<double> value, double shownMinimum, double shownMaximum);

// A number row: the label and a stepper field in points. A committed or
// stepped number is written into every topic at once. While the topics'
// numbers differ, a step starts from the number drawn for the first topic.
class NumberFieldInspector : public FieldInspector
{
    Q_OBJECT
public:
    struct Range
    {
        // What the control offers.
        qint64 lower;
        qint64 upper;
        // What the canvas draws of a stored value.
        double shownMinimum;
        double shownMaximum;
    };
    using Read = std::function<std::optional<double>(const Topic &)>;
    // The number the canvas draws for a topic, set or not.
    using Drawn = std::function<double(const Topic &)>;
    using Write = std::function<void(Topic &, double, const CanvasItem &)>;

    NumberFieldInspector(const QString &field, const QString &label, const QString &help, Range range, Read read,
                         Drawn drawn, Write write, QWidget *parent = nullptr);

    UnitFieldStepper *stepper() const { return m_stepper; }
    void commit(qint64 value, quint64 gesture);

protected:
    void refresh() override;

private:
    QString m_label;
    Range m_range;
    Read m_read;
    Drawn m_drawn;
    Write m_write;
    UnitFieldStepper *m_stepper;
};

} // namespace corvantis
