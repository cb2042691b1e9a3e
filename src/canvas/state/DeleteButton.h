#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Delete": deletes the selected text of a focused text editor, or else the
// selected topics; enabled while the settled selection holds a topic.
class DeleteButton : public ActionButton {
public:
    explicit DeleteButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
    // A focused editor deletes its selected text.
    bool endsLabelEditingFirst() const override { return false; }
};

} // namespace corvantis
