#pragma once

#include "canvas/state/CanvasItem.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace corvantis {

// A row that shows the value the selected items share and writes a chosen
// value into all of their topics. It always keeps the latest list (its
// bindings are the newest) but refreshes what it shows only when told that
// the list differs from the previous one; a refresh never writes.
class FieldInspector : public QWidget
{
    Q_OBJECT
public:
    const QList<CanvasItem> &items() const { return m_items; }
    void setItems(const QList<CanvasItem> &items, bool changed);

    // The field's name in merge keys.
    QString field() const { return m_field; }

protected:
    FieldInspector(const QString &field, QWidget *parent);

    // Shows the common value of items(). Qt's controls also signal
    // programmatic changes: rows listen to the user's signals only (clicked,
    // triggered) or block the others while they refresh.
    virtual void refresh() = 0;
    // Re-shows the common value after a choice that wrote nothing.
    void showCommonValue();

private:
    QString m_field;
    QList<CanvasItem> m_items;
};

} // namespace corvantis
