#pragma once

#include "canvas/state/CanvasItem.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace corvantis {

class Canvas;
class FieldInspector;
class InspectorSectionView;

// The Style tab: six sections of rows (Shape, Border, Text, Image, Branch,
// Layout) over the canvas's settled selected items. The Image section acts
// only while every item has an image, Branch and Layout only while no item
// is a root-level topic; otherwise they get no items and grey out, as does
// the whole tab while nothing is selected.
class StyleInspectorView : public QWidget
{
    Q_OBJECT
public:
    explicit StyleInspectorView(Canvas *canvas, QWidget *parent = nullptr);

    const QList<CanvasItem> &items() const { return m_items; }
    // Takes the list over (an empty list over an empty one changes nothing);
    // the rows refresh only when it differs from the previous one.
    void setItems(const QList<CanvasItem> &items);

    QList<InspectorSectionView *> sections() const;
    // The rows of the section at `index`, in order.
    QList<FieldInspector *> rows(int section) const;

private:
    struct Section
    {
        InspectorSectionView *view;
        QList<FieldInspector *> rows;
        // Whether the section may act on the items.
        std::function<bool(const QList<CanvasItem> &)> acts;
    };
    void addSection(const QString &title, const QList<FieldInspector *> &rows,
                    std::function<bool(const QList<CanvasItem> &)> acts);

    QPointer<Canvas> m_canvas;
    QList<CanvasItem> m_items;
    QList<Section> m_sections;
};

} // namespace corvantis
