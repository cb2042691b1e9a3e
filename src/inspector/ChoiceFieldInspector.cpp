/*
 * Builds one checkable menu action per option and uses the option's position as the value
 * throughout, so m_actions, m_choice.options and the indexes that read and write use must keep the
 * same order. A refresh turns the items' common value into an index for show; a triggered action
 * goes through choose, which writes first and then shows.
 */
#include "inspector/ChoiceFieldInspector.h"

#include "inspector/CommonValue.h"
#include "inspector/controls/InspectorRowView.h"
#include "platform/widgets/Icons.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>

namespace corvantis {

ChoiceFieldInspector::ChoiceFieldInspector(const QString &field, const QString &label, const QString &help,
                                           ChoiceField choice, QWidget *parent)
    : MenuFieldInspector(field, parent), m_label(label), m_choice(std::move(choice))
{
    m_value = new QLabel;
    // The whole row opens the menu.
    makeRow(label, true, m_value, QString())->setAttribute(Qt::WA_TransparentForMouseEvents);
    setToolTip(help);

    m_menu = new QMenu(this);
    m_group = new QActionGroup(m_menu);
    // Lets the group have no checked action, which show needs when the items have no common value.
    m_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int index = 0; index < m_choice.options.size(); ++index) {
        const ChoiceOption &option = m_choice.options[index];
        if (option.separatorBefore)
            m_menu->addSeparator();
        QAction *action = m_menu->addAction(option.title);
        if (!option.symbol.isEmpty())
            action->setIcon(icon(option.symbol));
        action->setCheckable(true);
        m_group->addAction(action);
        // Qt emits triggered for the user's choice but not for setChecked, so the marks that show
        // sets do not write anything.
        connect(action, &QAction::triggered, this, [this, index] { choose(index); });
        m_actions.append(action);
    }
}

void ChoiceFieldInspector::refresh()
{
    show(commonValue<int>(items(), m_choice.read));
}

void ChoiceFieldInspector::show(std::optional<int> index)
{
    for (int i = 0; i < m_actions.size(); ++i)
        m_actions[i]->setChecked(index && *index == i);
    // The index must lie within the options, as it is used here without a range check.
    m_value->setText(index ? m_choice.options[*index].valueText : QString());
}

void ChoiceFieldInspector::choose(int index)
{
    if (writeChoice(items(), m_label, m_choice, index))
        show(index);
}

} // namespace corvantis
