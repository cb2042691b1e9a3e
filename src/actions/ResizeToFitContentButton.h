#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Resize to Fit Content": lets the selected topics' widths follow their
// content again; enabled while topics are selected.
class ResizeToFitContentButton : public ActionButton
{
    Q_OBJECT
public:
    explicit ResizeToFitContentButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
