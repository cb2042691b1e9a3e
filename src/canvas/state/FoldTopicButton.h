#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Fold Topic": folds the selected topics; enabled while some selected topic
// is unfolded and has children.
class FoldTopicButton : public ActionButton {
public:
    explicit FoldTopicButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
