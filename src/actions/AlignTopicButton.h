#pragma once

#include "actions/TopicAlignment.h"
#include "canvas/state/ActionButton.h"

namespace corvantis {

// What the six alignment commands share: each lines the selected topics up
// on one edge of their common rectangle and is enabled while the settled
// selection holds at least two topics.
class AlignTopicButton : public ActionButton
{
    Q_OBJECT
protected:
    AlignTopicButton(WindowContext &context, AlignmentEdge edge, const QString &title, const QString &symbolName,
                     QObject *parent);

    void perform(WindowContext &context) override;

private:
    AlignmentEdge m_edge;
};

} // namespace corvantis
