#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QLineEdit;
class QToolButton;

namespace corvantis {

// What a typed number reads as: an optional sign, decimal digits of any
// script, an optional decimal part (rounded half away from zero) and the unit
// or nothing after it, spaces allowed around. Anything else, or no digit at
// all, reads as nothing. Numbers beyond the range are clamped into it.
std::optional<qint64> numberFromText(const QString &text, const QString &unit, qint64 lower, qint64 upper);

// A number field with its unit ("12 pt") and a pair of step buttons, over a
// closed range. It shows the value it is given (an empty field while there
// is none); what the user commits (Return) or steps is announced with
// committed, only when it differs from the value held or no value is held.
// Text that reads as no number commits nothing and shows the value again.
class UnitFieldStepper : public QWidget
{
    Q_OBJECT
public:
    UnitFieldStepper(qint64 lower, qint64 upper, const QString &unit, QWidget *parent = nullptr);

    std::optional<qint64> value() const { return m_value; }
    // Shows the value; announces nothing.
    void setValue(std::optional<qint64> value);
    // Where the next step moves from while no value is shown (clamped into
    // the range); a shown value sets it too.
    void setStepOrigin(qint64 origin);

    // The callers' values disagree: the text shows italic and secondary.
    void setMixedState(bool mixed);
    bool mixedState() const { return m_mixed; }

    qint64 lower() const { return m_lower; }
    qint64 upper() const { return m_upper; }

    QLineEdit *textField() const { return m_field; }
    QToolButton *incrementButton() const { return m_increment; }
    QToolButton *decrementButton() const { return m_decrement; }

    // Reads and commits the field, as Return does.
    void commitTextField();
    // One step up (+1) or down (-1), as a click on a step button does.
    void step(int direction);

signals:
    // `gesture` is shared by the steps of one held button (see EditGesture).
    void committed(qint64 value, quint64 gesture);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void write(qint64 value, quint64 gesture);
    void showValue();
    void fitFieldToText();
    void applyMixedLook();

    qint64 m_lower;
    qint64 m_upper;
    QString m_unit;
    std::optional<qint64> m_value;
    // The number the step buttons move from; it keeps the last value shown.
    qint64 m_stepper = 0;
    bool m_mixed = false;
    quint64 m_heldGesture = 0;
    bool m_endHeldGesture = false;
    QLineEdit *m_field;
    QToolButton *m_increment;
    QToolButton *m_decrement;
};

} // namespace corvantis
