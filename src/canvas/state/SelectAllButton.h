#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Select All": selects every topic on the canvas, or, with a text editor in
// focus, all of its text. Always enabled.
class SelectAllButton : public ActionButton {
public:
    explicit SelectAllButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
    // A focused editor selects its text.
    bool endsLabelEditingFirst() const override { return false; }
};

} // namespace corvantis
