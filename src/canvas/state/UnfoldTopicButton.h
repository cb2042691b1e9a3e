#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Unfold Topic": unfolds the selected topics; enabled while some selected
// topic is folded.
class UnfoldTopicButton : public ActionButton {
public:
    explicit UnfoldTopicButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
