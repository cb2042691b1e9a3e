#include "inspector/FieldInspector.h"

#include "inspector/controls/InspectorRowView.h"

#include <QVBoxLayout>

namespace corvantis {

FieldInspector::FieldInspector(const QString &field, QWidget *parent) : QWidget(parent), m_field(field) {}

InspectorRowView *FieldInspector::makeRow(const QString &label, bool displayChevron, QWidget *content,
                                          const QString &help)
{
    auto *row = new InspectorRowView(label, displayChevron, content, this);
    if (!help.isEmpty())
        row->setToolTip(help);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row);
    return row;
}

void FieldInspector::setItems(const QList<CanvasItem> &items, bool changed)
{
    m_items = items;
    if (changed)
        refresh();
}

} // namespace corvantis
