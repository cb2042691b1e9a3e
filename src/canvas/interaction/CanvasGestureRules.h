#pragma once

#include "canvas/state/CanvasItem.h"

#include <QList>
#include <QRectF>
#include <QSet>
#include <QString>

namespace corvantis {

class WindowContext;

// What the gestures on the empty canvas change, apart from any view.

// Empties the selection and, when a label is being edited, ends the editing
// (the canvas first, then the window's flag). Nothing else is touched.
void clearSelectionAndEndEditing(WindowContext &context);

// The identifiers of the items whose frames meet the band, whichever way it
// was drawn; nothing for a band without width or height.
QSet<QString> identifiersInBand(const QList<CanvasItem> &items, const QRectF &band);

// Actual size becomes a quarter; any other zoom returns to actual size.
double toggledZoom(double zoom);

// The zoom a pinch of `magnification` leaves, held within the zoom table.
double magnifiedZoom(double zoom, double magnification);

} // namespace corvantis
