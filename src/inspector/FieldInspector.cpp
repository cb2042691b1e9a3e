/*
 * Holds the item list and leaves showing its value to the subclass.
 */
#include "inspector/FieldInspector.h"

namespace corvantis {

FieldInspector::FieldInspector(const QString &field, QWidget *parent) : QWidget(parent), m_field(field) {}

void FieldInspector::setItems(const QList<CanvasItem> &items, bool changed)
{
    // Stored first, because refresh reads the list through items().
    m_items = items;
    if (changed)
        showCommonValue();
}

void FieldInspector::showCommonValue()
{
    refresh();
}

} // namespace corvantis
