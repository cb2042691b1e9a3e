#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Edit Title": opens the label editor of the selected topic, or ends label
// editing when it is under way; enabled while the settled selection holds
// exactly one topic.
class EditTopicLabelButton : public ActionButton {
public:
    explicit EditTopicLabelButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
    // It starts and ends the editing itself.
    bool endsLabelEditingFirst() const override { return false; }
};

} // namespace corvantis
