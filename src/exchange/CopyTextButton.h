#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Text" under "Copy As": the selected topics with their subtrees as
// plain-text outline trees, each top-most topic a root, on the clipboard.
// Enabled while the settled selection holds a topic; acts on the selection
// of the moment.
class CopyTextButton : public ActionButton
{
    Q_OBJECT
public:
    explicit CopyTextButton(WindowContext &context, QObject *parent = nullptr);

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
