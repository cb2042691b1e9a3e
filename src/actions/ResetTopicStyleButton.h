#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Reset Style": gives the selected topics their theme's style; enabled
// while topics are selected, with or without a theme.
class ResetTopicStyleButton : public ActionButton
{
    Q_OBJECT
public:
    explicit ResetTopicStyleButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
