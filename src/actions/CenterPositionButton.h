#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Center Position": puts the selected root topic at the centre of the map;
// enabled while the settled selection is one topic that the canvas shows as
// a root topic.
class CenterPositionButton : public ActionButton
{
    Q_OBJECT
public:
    explicit CenterPositionButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
