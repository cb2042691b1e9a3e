#pragma once

#include "document/Document.h"
#include "model/Theme.h"
#include "themes/ThemeApplication.h"

namespace corvantis {

class DocumentModel;
class ThemeController;

// The document with its theme replaced and every root topic restyled from
// the theme, the colours of the main branches taken in turn from `nextColor`.
// The roots come from the document itself, so topics no view has shown yet
// are restyled too.
Document documentWithTheme(const Document &document, const Theme &theme, const NextThemeColor &nextColor);

// Makes `theme` the document's theme and restyles its topics as one undo
// step, the colours coming from the store's colour cycler.
void applyChosenTheme(DocumentModel &model, const Theme &theme, ThemeController &store);

} // namespace corvantis
