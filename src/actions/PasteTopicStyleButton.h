#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Paste Style": gives the selected topics the copied style; enabled while
// topics are selected, whatever the clipboard holds.
class PasteTopicStyleButton : public ActionButton
{
    Q_OBJECT
public:
    explicit PasteTopicStyleButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
