#pragma once

#include <QColor>
#include <QString>

namespace corvantis {

class WindowContext;

// Puts or takes away the images of the selected topics; each is one undo
// step, image files included.

// Gives every selected topic the sticker, and its tint to every selected
// topic that has a style record (the others show the accent colour). An
// image file no topic names any longer goes with it.
void applySticker(WindowContext &context, const QString &assetName, const QColor &tint);

// Clears the image of every selected topic; an image file goes only when no
// topic of the document names it any longer.
void deleteTopicImage(WindowContext &context);

} // namespace corvantis
