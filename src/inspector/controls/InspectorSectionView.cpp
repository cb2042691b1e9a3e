/*
 * Stacks a title row over a content layout and paints one rounded, translucent background behind
 * both. Rows are added after construction and become children of the section. The gap below the
 * section is part of the widget: the constructor adds m_bottomPadding to the lower margin, and
 * paintEvent() leaves that strip unpainted, so the two must stay in step.
 */
#include "inspector/controls/InspectorSectionView.h"

#include "inspector/controls/ElidedLabel.h"
#include "inspector/controls/SecondaryText.h"
#include "platform/widgets/ScaledMetric.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace corvantis {

InspectorSectionView::InspectorSectionView(const QString &label, QWidget *header, QWidget *parent)
    : QWidget(parent), m_header(header)
{
    const int padding = int(scaledSize(16));
    m_bottomPadding = int(scaledSize(8));
    auto *column = new QVBoxLayout(this);
    // With scaled sizes of 16 and 8 the lower margin is 24: 16 inside the background and 8 below
    // it.
    column->setContentsMargins(padding, padding, padding, padding + m_bottomPadding);

    auto *titleRow = new QHBoxLayout;
    m_title = new ElidedLabel(label, this);
    QFont titleFont = m_title->font();
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText, secondaryTextColor(titlePalette));
    m_title->setPalette(titlePalette);
    titleRow->addWidget(m_title, 1);
    // The header may be null; the title then has the whole row, and header() returns null.
    if (header) {
        header->setParent(this);
        // The header keeps its size; the title gives way.
        header->setSizePolicy(QSizePolicy::Fixed, header->sizePolicy().verticalPolicy());
        titleRow->addWidget(header);
    }
    column->addLayout(titleRow);
    m_content = new QVBoxLayout;
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(0);
    column->addLayout(m_content);
}

void InspectorSectionView::addRow(QWidget *row)
{
    row->setParent(this);
    m_content->addWidget(row);
}

void InspectorSectionView::addRows(const QList<QWidget *> &rows)
{
    // Three rows get two dividers, a single row none. Only neighbours within one call are
    // separated: rows added by an earlier call get no divider before the first of these.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            auto *divider = new QFrame(this);
            divider->setFrameShape(QFrame::HLine);
            divider->setFrameShadow(QFrame::Plain);
            divider->setForegroundRole(QPalette::Mid);
            m_content->addWidget(divider);
        }
        addRow(rows[i]);
    }
}

void InspectorSectionView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    background.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, -m_bottomPadding), 8, 8);
    QColor fill = palette().color(QPalette::Mid);
    // Replaces whatever alpha the palette colour had, so the surface behind shows through.
    fill.setAlphaF(0.3f);
    painter.fillPath(background, fill);
}

} // namespace corvantis
