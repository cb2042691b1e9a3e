#pragma once

#include "actions/PresentationFlagButton.h"

namespace corvantis {

// "Link...": shows or hides the link editor of the selected topic; enabled
// while the settled selection holds exactly one topic.
class LinkEditorButton : public PresentationFlagButton
{
    Q_OBJECT
public:
    explicit LinkEditorButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
