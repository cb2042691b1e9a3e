#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Copy Style": puts the selected topic's style on the clipboard; enabled
// while exactly one topic is selected.
class CopyTopicStyleButton : public ActionButton
{
    Q_OBJECT
public:
    explicit CopyTopicStyleButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
