/*
 * Reads and writes the zoom kept in a document's optional view state.
 */
#include "canvas/state/DocumentZoom.h"

#include "document/DocumentModel.h"

namespace corvantis {

std::optional<double> storedZoomScale(const Document &document)
{
    return document.viewState ? document.viewState->zoomScale : std::nullopt;
}

bool writeZoomScale(DocumentModel &model, double zoom, const QString &undoText)
{
    // Works on a copy, so the model changes only through setDocument, which receives the undo
    // text.
    Document document = model.document();
    if (!document.viewState)
        return false;
    document.viewState->zoomScale = zoom;
    model.setDocument(document, undoText);
    return true;
}

} // namespace corvantis
