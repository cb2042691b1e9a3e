/*
 * Offers a fixed set of choices as a row of icon buttons, of which at most one is checked. The
 * options, and the functions that read and write a topic's choice as an index, come in one
 * ChoiceField. refresh() passes the common index to show(), while a click goes through choose(),
 * which edits the topics and then calls show() itself.
 */
#include "inspector/SegmentFieldInspector.h"

#include "inspector/CommonValue.h"
#include "inspector/TopicEdits.h"
#include "inspector/controls/InspectorRowView.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/ScaledMetric.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantis {

SegmentFieldInspector::SegmentFieldInspector(const QString &field, const QString &undoText, ChoiceField choice,
                                             QWidget *parent)
    : FieldInspector(field, parent), m_undoText(undoText), m_choice(std::move(choice))
{
    auto *segments = new QWidget;
    auto *segmentLayout = new QHBoxLayout(segments);
    segmentLayout->setContentsMargins(0, 0, 0, 0);
    segmentLayout->setSpacing(0);
    m_group = new QButtonGroup(this);
    for (int index = 0; index < m_choice.options.size(); ++index) {
        const ChoiceOption &option = m_choice.options[index];
        auto *segment = new QToolButton(segments);
        segment->setIcon(icon(option.symbol));
        segment->setToolTip(option.title);
        segment->setAccessibleName(option.title);
        segment->setCheckable(true);
        segment->setMinimumSize(int(scaledSize(44)), int(scaledSize(28)));
        // The option's index serves as the button id and, through the append below, as the
        // position in m_segments. choose() and show() rely on these being the same number.
        m_group->addButton(segment, index);
        segmentLayout->addWidget(segment);
        m_segments.append(segment);
    }
    // idClicked follows clicks and not setChecked(), so show() can change the buttons without
    // starting an edit.
    connect(m_group, &QButtonGroup::idClicked, this, &SegmentFieldInspector::choose);
    auto *row = new InspectorRowView(QString(), false, segments, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row);
}

void SegmentFieldInspector::refresh()
{
    show(commonValue<int>(items(), m_choice.read));
}

void SegmentFieldInspector::show(std::optional<int> index)
{
    // An exclusive group cannot uncheck its last button.
    m_group->setExclusive(false);
    // An empty index matches no segment, so a mixed selection leaves them all unchecked. Index 2
    // of four checks the third and clears the others.
    for (int i = 0; i < m_segments.size(); ++i)
        m_segments[i]->setChecked(index && *index == i);
    m_group->setExclusive(true);
}

void SegmentFieldInspector::choose(int index)
{
    // Ids from the group are in range, but choose() is public, and an index outside the options
    // must not reach the write function.
    if (index < 0 || index >= m_choice.options.size())
        return;
    editTopics(items(), m_undoText, QString(),
               [this, index](Topic &topic, const CanvasItem &) { m_choice.write(topic, index); });
    // A clicked segment is already checked by the group; after a direct call this line is what
    // moves the mark.
    show(index);
}

} // namespace corvantis
