/*
 * Shows a yes/no property of the selected topics as a checkbox row and writes a click back to them
 * through the two callbacks it is built with.
 */
#include "inspector/FlagFieldInspector.h"

#include "inspector/CommonValue.h"
#include "inspector/TopicEdits.h"
#include "inspector/controls/InspectorRowView.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace corvantis {

FlagFieldInspector::FlagFieldInspector(const QString &field, const QString &label, const QString &help, Read read,
                                       Write write, QWidget *parent)
    : FieldInspector(field, parent), m_label(label), m_read(std::move(read)), m_write(std::move(write))
{
    m_toggle = new QCheckBox;
    // The row shows the label; the switch keeps it for accessibility only.
    m_toggle->setAccessibleName(label);
    auto *row = new InspectorRowView(label, false, m_toggle, this);
    if (!help.isEmpty())
        row->setToolTip(help);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row);
    connect(m_toggle, &QCheckBox::clicked, this, &FlagFieldInspector::choose);
}

void FlagFieldInspector::refresh()
{
    // A selection without a common value shows off, so the next click asks for on in the whole
    // selection.
    m_toggle->setChecked(commonValue<bool>(items(), m_read).value_or(false));
}

void FlagFieldInspector::choose(bool on)
{
    // A click has already toggled the box, but a direct call to choose() has not. setChecked()
    // does not emit clicked, so this cannot call choose() again.
    m_toggle->setChecked(on);
    editTopics(items(), m_label, QString(),
               [this, on](Topic &topic, const CanvasItem &item) { m_write(topic, on, item); });
}

} // namespace corvantis
