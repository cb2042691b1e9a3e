#pragma once

#include "inspector/ChoiceOption.h"
#include "inspector/FieldInspector.h"

#include <QList>

class QButtonGroup;
class QToolButton;

namespace corvantis {

// A row of symbol segments, one per choice, without a label; each option's
// title is its segment's help text. The common choice is checked, none while
// mixed. Choosing a segment writes it into every topic.
class SegmentFieldInspector : public FieldInspector
{
    Q_OBJECT
public:
    SegmentFieldInspector(const QString &field, const QString &undoText, ChoiceField choice,
                          QWidget *parent = nullptr);

    QList<QToolButton *> segments() const { return m_segments; }
    void choose(int index);

protected:
    void refresh() override;

private:
    void show(std::optional<int> index);

    QString m_undoText;
    ChoiceField m_choice;
    QButtonGroup *m_group;
    QList<QToolButton *> m_segments;
};

} // namespace corvantis
