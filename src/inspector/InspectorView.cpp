/*
 * Builds the tab bar and the scrolling page below it, and keeps both in step with the tab index
 * held by the window context. A click does not switch the page itself: it stores the index in the
 * context, whose change signal then calls showTab(). An index changed elsewhere takes the same
 * path. showTab() builds a new page each time, so state kept only in a page's widgets does not
 * outlive a switch.
 */
#include "inspector/InspectorView.h"

#include "canvas/state/WindowContext.h"
#include "inspector/DocumentInspectorView.h"
#include "inspector/StyleInspectorView.h"
#include "platform/widgets/ScaledMetric.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvantis {

InspectorView::InspectorView(WindowContext &context, QWidget *parent) : QWidget(parent), m_context(&context)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *picker = new QWidget(this);
    auto *pickerLayout = new QHBoxLayout(picker);
    const int headerPadding = int(scaledSize(8));
    pickerLayout->setContentsMargins(headerPadding, headerPadding, headerPadding, headerPadding);
    pickerLayout->setSpacing(0);
    m_tabs = new QButtonGroup(this);
    const QString titles[] = {
        //: Picker: Action to select the Style inspector panel.
        QCoreApplication::translate("InspectorView", "Style"),
        //: Picker: Action to select the Document inspector panel.
        QCoreApplication::translate("InspectorView", "Document"),
    };
    // The loop index becomes the button id, which is also the index stored in the context and
    // compared in showTab(). The order of the titles must therefore match the branches there: 0
    // for Style, 1 for Document.
    for (int index = 0; index < 2; ++index) {
        auto *segment = new QPushButton(titles[index], picker);
        segment->setCheckable(true);
        segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_tabs->addButton(segment, index);
        pickerLayout->addWidget(segment);
    }
    layout->addWidget(picker);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    layout->addWidget(divider);

    m_scrollArea = new QScrollArea(this);
    // Lets the holder follow the size of the viewport; without it the page would keep its own size
    // when the panel is resized.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    layout->addWidget(m_scrollArea, 1);

    connect(m_tabs, &QButtonGroup::idClicked, this, [this](int index) {
        if (m_context)
            m_context->setInspectorSelectedTabIndex(index);
    });
    connect(&context, &WindowContext::inspectorSelectedTabIndexChanged, this, &InspectorView::showTab);
    // The change signal does not report the index already stored, so the first page is built by
    // hand. This must come after m_tabs and m_scrollArea are created, as showTab() uses both.
    showTab(context.inspectorSelectedTabIndex());
}

QWidget *InspectorView::page() const
{
    // The scroll area's widget is the padded holder, and the page is its direct child. The
    // holder's layout and stretch are not widgets, so a holder without a page gives null.
    QWidget *holder = m_scrollArea->widget();
    return holder ? holder->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void InspectorView::showTab(int index)
{
    // A stored index outside the tabs checks neither; the group must not be
    // exclusive to clear its last checked button.
    m_tabs->setExclusive(false);
    for (QAbstractButton *segment : m_tabs->buttons())
        segment->setChecked(m_tabs->id(segment) == index);
    m_tabs->setExclusive(true);

    auto *holder = new QWidget;
    holder->setAutoFillBackground(false);
    auto *holderLayout = new QVBoxLayout(holder);
    const int padding = int(scaledSize(10));
    holderLayout->setContentsMargins(padding, padding, padding, padding);
    if (m_context && index == 0)
        holderLayout->addWidget(new StyleInspectorView(m_context->canvas(), holder));
    else if (m_context && index == 1)
        holderLayout->addWidget(new DocumentInspectorView(*m_context, holder));
    // Takes up the spare height, so a short page stays at the top instead of spreading over the
    // panel.
    holderLayout->addStretch();
    // The previous page goes with its holder.
    m_scrollArea->setWidget(holder);
}

} // namespace corvantis
