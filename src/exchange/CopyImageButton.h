#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Image" under "Copy As": a PNG of the area the selected topics' boxes
// cover on the map at zoom 1, on the clipboard. Enabled while the settled
// selection holds a topic; acts on the selection of the moment.
class CopyImageButton : public ActionButton
{
    Q_OBJECT
public:
    explicit CopyImageButton(WindowContext &context, QObject *parent = nullptr);

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
