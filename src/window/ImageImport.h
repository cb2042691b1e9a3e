#pragma once

#include "document/ImportableImage.h"

#include <QString>

namespace corvantis {

class WindowContext;

// Copies the image file at `path` into the document's resources and gives it
// to every selected topic on the canvas, in canvas order, replacing the image
// each had; a replaced image file that no other topic names is removed. The
// selected topics share the one stored file.
//
// All of it is one undo step: undoing it gives the topics their previous
// images back, with their files, and removes the new file.
//
// The file is checked before anything is stored: a file that cannot be read,
// is larger than kMaxImportedImageSize or holds no image the program can
// decode changes nothing, and so does a document without a resources folder.
// Returns whether the image was stored.
bool importImage(WindowContext &context, const QString &path);

} // namespace corvantis
