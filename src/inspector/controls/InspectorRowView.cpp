/*
 * Lays out a name, a control and a chevron in one line and restyles them when the row is enabled
 * or disabled. The semibold font and secondary colours are set on the row itself, so that its
 * children inherit them. The name then gets colours of its own from followEnabledState(), which
 * runs at the end of construction and after each enabled change.
 */
#include "inspector/controls/InspectorRowView.h"

#include "inspector/controls/SecondaryText.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/ScaledMetric.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace corvantis {

InspectorRowView::InspectorRowView(const QString &label, bool displayChevron, QWidget *content, QWidget *parent)
    : QWidget(parent), m_content(content), m_displayChevron(displayChevron)
{
    QFont rowFont = font();
    rowFont.setWeight(QFont::DemiBold);
    setFont(rowFont);
    QPalette rowPalette = palette();
    rowPalette.setColor(QPalette::WindowText, secondaryTextColor(rowPalette));
    rowPalette.setColor(QPalette::ButtonText, secondaryTextColor(rowPalette));
    setPalette(rowPalette);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(label, this);
    // Ignoring the label's size hint lets a long name give way to the control; the minimum of four
    // average characters keeps it from vanishing.
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_label->setMinimumWidth(m_label->fontMetrics().averageCharWidth() * 4);
    layout->addWidget(m_label, 1);
    content->setParent(this);
    layout->addWidget(content, 0, Qt::AlignVCenter);
    m_chevron = new QLabel(this);
    const int side = int(scaledSize(12));
    m_chevron->setPixmap(tintedPixmap(QStringLiteral("chevron.right"), QSize(side, side) * devicePixelRatio(),
                                      secondaryTextColor(palette())));
    layout->addWidget(m_chevron);
    setMinimumHeight(int(scaledSize(40)));
    // Must come last, since it uses both m_label and m_chevron.
    followEnabledState();
}

void InspectorRowView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The constructor's setFont() and setPalette() already arrive here before m_label exists; this
    // test keeps them from reaching it.
    if (event->type() == QEvent::EnabledChange)
        followEnabledState();
}

void InspectorRowView::followEnabledState()
{
    const bool enabled = isEnabled();
    QPalette labelPalette = m_label->palette();
    // Taken from the Text role because the constructor has overwritten the row's WindowText with
    // the secondary colour.
    const QColor primary = QWidget::palette().color(QPalette::Active, QPalette::Text);
    labelPalette.setColor(QPalette::WindowText, enabled ? primary : secondaryTextColor(labelPalette));
    labelPalette.setColor(QPalette::Disabled, QPalette::WindowText, secondaryTextColor(labelPalette));
    m_label->setPalette(labelPalette);
    m_chevron->setVisible(enabled && m_displayChevron);
}

} // namespace corvantis
