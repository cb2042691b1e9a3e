#pragma once

#include "document/Document.h"

#include <QString>

#include <optional>

namespace corvantis {

class DocumentModel;

// The zoom the document stores, if any.
std::optional<double> storedZoomScale(const Document &document);

// Writes the zoom into the document's view state as one undo step, leaving
// the scroll position alone. A document without a view state keeps none:
// nothing is written and false is returned.
bool writeZoomScale(DocumentModel &model, double zoom, const QString &undoText);

} // namespace corvantis
