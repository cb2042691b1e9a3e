#pragma once

#include "canvas/state/CanvasItem.h"
#include "model/Topic.h"

#include <QString>

#include <functional>

namespace corvantis {

class DocumentEdit;
class WindowContext;

// Changes every live selected topic of the window, in canvas order: each is
// read as the command has left it so far, handed to `change` with its item
// and the command's edit, and written back when `change` returns true. All
// of it is one undo step named `undoText`.
void changeSelectedTopics(WindowContext &context, const QString &undoText,
                          const std::function<bool(const CanvasItem &item, Topic &topic, DocumentEdit &edit)> &change);

} // namespace corvantis
