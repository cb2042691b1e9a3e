/*
 * Paints the rows of a settings list by hand and groups them in rounded cards. A row keeps its
 * text, icon, checked and enabled state in QAbstractButton and adds just the accessory kind and a
 * hover flag; paintEvent reads them all afresh. makeSettingsSection puts rows made elsewhere on
 * one card, whose fill shows through because a row paints no background of its own unless it is
 * pressed, hovered or focused.
 */
#include "panels/SettingsRow.h"

#include "platform/widgets/Icons.h"
#include "platform/widgets/ScaledMetric.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace corvantis {

namespace {

// Base sizes: the row metrics pass through scaledSize before use, while the card's radius is used
// as it stands.
constexpr double kHeight = 44;
constexpr double kPadding = 14;
constexpr double kIconSide = 20;
constexpr double kAccessorySide = 14;
constexpr double kGroupRadius = 10;

// The rounded card behind a section's rows, painted from the current
// palette so that it follows every change of appearance (a style sheet's
// palette colours are taken once).
class SettingsGroup : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath card;
        card.addRoundedRect(QRectF(rect()), kGroupRadius, kGroupRadius);
        painter.fillPath(card, palette().color(QPalette::Base));
    }
};

} // namespace

SettingsRow::SettingsRow(const QString &title, const QIcon &icon, Accessory accessory, QWidget *parent)
    : QAbstractButton(parent), m_accessory(accessory)
{
    setText(title);
    setIcon(icon);
    // A click toggles the checked state of checkmark rows alone, and paintEvent reads that state
    // to decide on the mark.
    setCheckable(accessory == Accessory::checkmark);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The action is dereferenced at once, so it must not be null. Text, icon and enabled state are
// copied here and again at each change of the action; having the row as context ends that link
// when the row is destroyed.
SettingsRow::SettingsRow(QAction *action, QWidget *parent)
    : SettingsRow(action->text(), action->icon(), Accessory::none, parent)
{
    setEnabled(action->isEnabled());
    connect(action, &QAction::changed, this, [this, action] {
        setText(action->text());
        setIcon(action->icon());
        setEnabled(action->isEnabled());
    });
    connect(this, &QAbstractButton::clicked, action, &QAction::trigger);
}

QSize SettingsRow::sizeHint() const
{
    // The accessory's room is counted even for a row without one. At scale 1 the width is the text
    // plus 3 * 14 + 20 + 14 = 76, and the height is 44 until the font is taller than 30, after
    // which it is the font height plus 14.
    const int width =
        fontMetrics().horizontalAdvance(text()) + int(scaledSize(3 * kPadding + kIconSide + kAccessorySide));
    return QSize(width, int(std::max(scaledSize(kHeight), fontMetrics().height() + scaledSize(kPadding))));
}

void SettingsRow::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SettingsRow::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void SettingsRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The translucent black lets the card's colour through. Pressed wins over hovered, and a
    // disabled row shows no hover.
    if (isDown() || (m_hovered && isEnabled()))
        painter.fillRect(rect(), QColor(0, 0, 0, isDown() ? 30 : 12));
    if (hasFocus()) {
        QColor focus = palette().color(QPalette::Highlight);
        focus.setAlpha(40);
        painter.fillRect(rect(), focus);
    }

    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const double padding = scaledSize(kPadding);
    // The rectangle left for the title, narrowed from both ends as the icon and accessory are
    // placed. A 400 wide row at scale 1 starts with 14 to 386; an icon moves the left edge to 34 +
    // 10.5 = 44.5, and an accessory moves the right edge to 386 - 14 - 7 = 365.
    QRectF content = QRectF(rect()).adjusted(padding, 0, -padding, 0);
    const double iconSide = scaledSize(kIconSide);
    if (!icon().isNull()) {
        const QRectF iconRect(content.left(), content.center().y() - iconSide / 2, iconSide, iconSide);
        icon().paint(&painter, iconRect.toRect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        content.setLeft(iconRect.right() + padding * 0.75);
    }
    const double accessorySide = scaledSize(kAccessorySide);
    // An unchecked checkmark row gets an empty name here, so nothing is drawn and the title may
    // use the space.
    const QString accessory = m_accessory == Accessory::disclosure                 ? QStringLiteral("chevron.right")
                              : m_accessory == Accessory::checkmark && isChecked() ? QStringLiteral("checkmark")
                                                                                   : QString();
    if (!accessory.isEmpty()) {
        const QColor color = m_accessory == Accessory::checkmark ? palette().color(group, QPalette::Highlight)
                                                                 : palette().color(group, QPalette::PlaceholderText);
        const qreal ratio = devicePixelRatioF();
        // Requested in device pixels and then tagged with the ratio, so it stays sharp at its
        // logical size: side 14 at ratio 2 asks for 28 pixels.
        QPixmap pixmap = tintedPixmap(accessory, QSizeF(accessorySide, accessorySide).toSize() * ratio, color);
        pixmap.setDevicePixelRatio(ratio);
        painter.drawPixmap(QPointF(content.right() - accessorySide, content.center().y() - accessorySide / 2), pixmap);
        content.setRight(content.right() - accessorySide - padding / 2);
    }
    painter.setPen(palette().color(group, QPalette::WindowText));
    painter.drawText(content, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(text(), Qt::ElideRight, int(content.width())));
}

QWidget *makeSettingsSection(const QList<SettingsRow *> &rows, const QString &footer, QWidget *parent)
{
    auto *section = new QWidget(parent);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(scaledSize(6)));

    auto *group = new SettingsGroup(section);
    group->setObjectName(QStringLiteral("settingsGroup"));
    auto *rowsLayout = new QVBoxLayout(group);
    rowsLayout->setContentsMargins(0, 4, 0, 4);
    rowsLayout->setSpacing(0);
    for (SettingsRow *row : rows) {
        // The group becomes the rows' parent and so their owner; rows can be created without one.
        row->setParent(group);
        rowsLayout->addWidget(row);
    }
    layout->addWidget(group);

    if (!footer.isEmpty()) {
        auto *text = new QLabel(footer, section);
        text->setWordWrap(true);
        text->setForegroundRole(QPalette::PlaceholderText);
        text->setContentsMargins(int(scaledSize(kPadding)), 0, int(scaledSize(kPadding)), 0);
        layout->addWidget(text);
    }
    return section;
}

} // namespace corvantis
