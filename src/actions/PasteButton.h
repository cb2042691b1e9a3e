#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Paste": inserts the copied topic into the selected topics, or as a root
// topic, unless a text editor takes the paste; enabled while the clipboard
// holds copied topics or text, judged at each settled selection and at each
// change of the clipboard.
class PasteButton : public ActionButton
{
    Q_OBJECT
public:
    explicit PasteButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
    // A focused field takes the text first.
    bool endsLabelEditingFirst() const override { return false; }
};

} // namespace corvantis
