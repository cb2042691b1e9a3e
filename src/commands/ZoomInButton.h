#pragma once

#include "commands/ZoomButton.h"

namespace corvantis {

// One step up the zoom table.
class ZoomInButton : public ZoomButton
{
    Q_OBJECT
public:
    explicit ZoomInButton(DocumentModel *model, QObject *parent = nullptr);
};

} // namespace corvantis
