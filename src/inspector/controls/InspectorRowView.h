#pragma once

#include <QWidget>

class QLabel;

namespace corvantis {

// One line of the inspector: the field's name leading, its control trailing
// at the control's own size and, for rows that open a list of choices, a
// chevron at the end while the row is enabled. Disabled, the name turns
// secondary. At least 40 (scaled) high.
class InspectorRowView : public QWidget
{
    Q_OBJECT
public:
    InspectorRowView(const QString &label, bool displayChevron, QWidget *content, QWidget *parent = nullptr);

    QLabel *label() const { return m_label; }
    QWidget *content() const { return m_content; }
    // Shown only while enabled and asked for.
    QLabel *chevron() const { return m_chevron; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void followEnabledState();

    QLabel *m_label;
    QWidget *m_content;
    QLabel *m_chevron;
    bool m_displayChevron;
};

} // namespace corvantis
