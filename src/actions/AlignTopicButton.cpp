/*
 * Hands the stored edge and the action's text, as undo name, to alignSelectedTopics.
 */
#include "actions/AlignTopicButton.h"

#include <QAction>

namespace corvantis {

AlignTopicButton::AlignTopicButton(WindowContext &context, AlignmentEdge edge, const QString &title,
                                   const QString &symbolName, QObject *parent)
    : ActionButton(context, title, symbolName, QString(), parent), m_edge(edge)
{
    // True means disabled: a single topic already fills its own rectangle, so aligning starts at
    // two.
    followSettledSelection([](const QSet<QString> &selection) { return selection.size() < 2; });
}

void AlignTopicButton::perform(WindowContext &context)
{
    alignSelectedTopics(context, m_edge, action()->text());
}

} // namespace corvantis
