#pragma once

#include "inspector/ChoiceOption.h"
#include "inspector/MenuFieldInspector.h"

#include <QList>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;

namespace corvantis {

class InspectorRowView;

// A row that opens a menu of choices: the label, the common choice's text
// and a chevron. The menu checks the common choice, none while mixed.
// Choosing an option writes it into every topic.
class ChoiceFieldInspector : public MenuFieldInspector
{
    Q_OBJECT
public:
    ChoiceFieldInspector(const QString &field, const QString &label, const QString &help, ChoiceField choice,
                         QWidget *parent = nullptr);

    QMenu *menu() const { return m_menu; }
    QList<QAction *> optionActions() const { return m_actions; }
    QLabel *valueLabel() const { return m_value; }
    void choose(int index);

protected:
    void refresh() override;
    QMenu *rowMenu() override { return m_menu; }

private:
    void show(std::optional<int> index);

    QString m_label;
    ChoiceField m_choice;
    QLabel *m_value;
    QMenu *m_menu;
    QActionGroup *m_group;
    QList<QAction *> m_actions;
};

} // namespace corvantis
