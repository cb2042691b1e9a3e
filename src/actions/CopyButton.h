#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Copy": puts the first selected topic with its subtree on the clipboard,
// unless a text editor takes the copy; enabled while topics are selected.
class CopyButton : public ActionButton
{
    Q_OBJECT
public:
    explicit CopyButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
    // A focused field copies its selected text; copying changes nothing.
    bool endsLabelEditingFirst() const override { return false; }
};

} // namespace corvantis
