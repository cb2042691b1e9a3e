#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Cut": copies the first selected topic and takes it out of its parent,
// unless a text editor takes the cut; enabled while topics are selected.
class CutButton : public ActionButton
{
    Q_OBJECT
public:
    explicit CutButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
    // A focused field cuts its selected text first.
    bool endsLabelEditingFirst() const override { return false; }
};

} // namespace corvantis
