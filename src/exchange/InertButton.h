#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// An entry that stands ready but does nothing yet: no menu places it. It is
// enabled unless the window has no document and the entry needs one.
class InertButton : public ActionButton
{
    Q_OBJECT
protected:
    InertButton(WindowContext &context, const QString &title, bool needsDocument, QObject *parent);

    void perform(WindowContext &) override {}
};

} // namespace corvantis
