#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Relationship": shown like the other topic commands, and always disabled:
// the canvas draws no relationships, so there is nothing it could add.
class AddRelationshipButton : public ActionButton {
public:
    explicit AddRelationshipButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
