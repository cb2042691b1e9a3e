/*
 * Couples a field holding a whole number and its unit with two step buttons. Return and the
 * buttons both end in write(), which stores the value, refreshes the field and emits committed()
 * with a gesture number. m_value is what the field shows and may be empty; m_stepper is the number
 * the next step counts from, kept apart so that stepping works without a value. The setters change
 * state but do not emit committed().
 */
#include "inspector/controls/UnitFieldStepper.h"

#include "inspector/controls/EditGesture.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/ScaledMetric.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace corvantis {

namespace {

// Past any range a field offers; the digits beyond it only clamp.
constexpr qint64 kSaturation = qint64(1) << 60;

QToolButton *makeStepButton(const QString &symbol, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(icon(symbol));
    button->setAutoRaise(true);
    // Holding the button emits clicked repeatedly, and each click is one call of step().
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    const int side = int(scaledSize(14));
    button->setIconSize(QSize(side * 3 / 4, side * 3 / 4));
    button->setFixedSize(side + 4, side);
    return button;
}

} // namespace

// Cuts off the unit, then reads an optional sign, digits and an optional fraction. With the unit
// "px", "12,5 px" gives 13 and ".5" gives 1 before clamping, while "px" alone or "3 4" gives no
// number. The lower limit must not exceed the upper, as std::clamp requires.
std::optional<qint64> numberFromText(const QString &text, const QString &unit, qint64 lower, qint64 upper)
{
    QString rest = text.trimmed();
    if (!unit.isEmpty() && rest.endsWith(unit, Qt::CaseInsensitive))
        rest = rest.left(rest.size() - unit.size()).trimmed();
    bool negative = false;
    int at = 0;
    if (at < rest.size() && (rest[at] == u'-' || rest[at] == u'+' || rest[at] == QChar(0x2212))) {
        negative = rest[at] != u'+';
        ++at;
    }
    qint64 whole = 0;
    int digits = 0;
    // From a tenth of kSaturation on, a further digit sets the number to kSaturation, where it
    // stays. The multiplication therefore cannot overflow, however many digits are typed.
    for (; at < rest.size() && rest[at].digitValue() >= 0; ++at, ++digits)
        whole = whole >= kSaturation / 10 ? kSaturation : whole * 10 + rest[at].digitValue();
    bool roundUp = false;
    if (at < rest.size() && (rest[at] == u'.' || rest[at] == u',')) {
        ++at;
        // The first fraction digit alone decides, so "0.49" gives 0. The sign is applied later, so
        // halves move away from zero: "-2.5" gives -3.
        if (at < rest.size() && rest[at].digitValue() >= 0)
            roundUp = rest[at].digitValue() >= 5;
        for (; at < rest.size() && rest[at].digitValue() >= 0; ++at, ++digits) {
        }
    }
    if (digits == 0 || at != rest.size())
        return std::nullopt;
    if (roundUp)
        whole = std::min(kSaturation, whole + 1);
    const qint64 number = negative ? -whole : whole;
    return std::clamp(number, lower, upper);
}

// The limits may come in either order; sorting them here keeps the later std::clamp calls valid.
UnitFieldStepper::UnitFieldStepper(qint64 lower, qint64 upper, const QString &unit, QWidget *parent)
    : QWidget(parent), m_lower(std::min(lower, upper)), m_upper(std::max(lower, upper)), m_unit(unit)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(scaledSize(3)));
    m_field = new QLineEdit(this);
    m_field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_field->setFrame(false);
    m_field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    connect(m_field, &QLineEdit::returnPressed, this, &UnitFieldStepper::commitTextField);
    connect(m_field, &QLineEdit::textChanged, this, &UnitFieldStepper::fitFieldToText);
    layout->addWidget(m_field);

    auto *buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    m_increment = makeStepButton(QStringLiteral("plus"), this);
    m_decrement = makeStepButton(QStringLiteral("minus"), this);
    for (QToolButton *button : {m_increment, m_decrement}) {
        button->installEventFilter(this);
        buttons->addWidget(button);
    }
    connect(m_increment, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_decrement, &QToolButton::clicked, this, [this] { step(-1); });
    layout->addLayout(buttons);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    fitFieldToText();
}

void UnitFieldStepper::setValue(std::optional<qint64> value)
{
    m_value = value;
    // A value outside the range is shown as it is, but steps count from the nearest limit: in 0 to
    // 100, a value of 150 steps down to 99. Without a value, m_stepper keeps its last number.
    if (value)
        m_stepper = std::clamp(*value, m_lower, m_upper);
    showValue();
}

void UnitFieldStepper::setStepOrigin(qint64 origin)
{
    m_stepper = std::clamp(origin, m_lower, m_upper);
}

void UnitFieldStepper::setMixedState(bool mixed)
{
    m_mixed = mixed;
    applyMixedLook();
}

void UnitFieldStepper::commitTextField()
{
    const std::optional<qint64> number = numberFromText(m_field->text(), m_unit, m_lower, m_upper);
    if (!number || (m_value && *m_value == *number)) {
        // Nothing to write: the field shows the value held again.
        showValue();
        return;
    }
    write(*number, nextEditGesture());
}

void UnitFieldStepper::step(int direction)
{
    const qint64 stepped = std::clamp(m_stepper + (direction < 0 ? -1 : 1), m_lower, m_upper);
    // A click that no mouse press began has no held number and gets one of its own.
    const quint64 gesture = m_heldGesture ? m_heldGesture : nextEditGesture();
    // Done before the return below, so that a last click stopped at a limit still ends the
    // gesture.
    if (m_endHeldGesture) {
        m_heldGesture = 0;
        m_endHeldGesture = false;
    }
    if (m_value && *m_value == stepped)
        return;
    write(stepped, gesture);
}

bool UnitFieldStepper::eventFilter(QObject *watched, QEvent *event)
{
    // The steps of one press, repeated while the button is held, are one
    // gesture; the release's own click is its last step.
    if (event->type() == QEvent::MouseButtonPress) {
        m_heldGesture = nextEditGesture();
        // A release outside the button emits no click, so the flag may still be set from the
        // previous press.
        m_endHeldGesture = false;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // The filter runs before the button handles the release, so the flag is already set when
        // the final click arrives. step() uses the held number once more and then clears it.
        m_endHeldGesture = true;
    }
    return QWidget::eventFilter(watched, event);
}

// Both callers pass a value already within the range. The state is updated before the signal, so a
// slot that calls setValue() has the last word.
void UnitFieldStepper::write(qint64 value, quint64 gesture)
{
    m_value = value;
    m_stepper = value;
    showValue();
    emit committed(value, gesture);
}

void UnitFieldStepper::showValue()
{
    // numberFromText() accepts this form again, unit included. A changed text also refits the
    // field through textChanged.
    m_field->setText(m_value ? QStringLiteral("%1 %2").arg(*m_value).arg(m_unit) : QString());
}

void UnitFieldStepper::fitFieldToText()
{
    const QFontMetrics metrics(m_field->font());
    // Leaving room for the upper limit keeps the field from changing width with each step; a
    // longer text still widens it.
    const QString widest = QStringLiteral("%1 %2").arg(m_upper).arg(m_unit);
    const int text = std::max(metrics.horizontalAdvance(m_field->text()), metrics.horizontalAdvance(widest));
    m_field->setFixedWidth(text + metrics.averageCharWidth() + 6);
}

void UnitFieldStepper::applyMixedLook()
{
    QFont font = m_field->font();
    font.setItalic(m_mixed);
    m_field->setFont(font);
    // The disabled look stays the style's own.
    QPalette palette = m_field->palette();
    // Read from the stepper, because the field's own Text colour may already have been replaced by
    // an earlier mixed state.
    const QPalette own = QWidget::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text, own.color(group, m_mixed ? QPalette::PlaceholderText : QPalette::Text));
    m_field->setPalette(palette);
    // Italics change the text's width without a textChanged signal, so the fit is asked for here.
    fitFieldToText();
}

} // namespace corvantis
