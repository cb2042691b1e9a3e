#pragma once

#include "commands/ZoomButton.h"

namespace corvantis {

// One step down the zoom table.
class ZoomOutButton : public ZoomButton
{
    Q_OBJECT
public:
    explicit ZoomOutButton(DocumentModel *model, QObject *parent = nullptr);
};

} // namespace corvantis
