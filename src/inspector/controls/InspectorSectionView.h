#pragma once

#include <QWidget>

class QVBoxLayout;

namespace corvantis {

class ElidedLabel;

// A titled section of the inspector on a rounded background: the title
// (semibold, secondary, one line, shortened in the middle) with an optional
// header control at the trailing end, the content below. Space of 8
// (scaled) follows the section.
class InspectorSectionView : public QWidget
{
    Q_OBJECT
public:
    InspectorSectionView(const QString &label, QWidget *header, QWidget *parent = nullptr);

    ElidedLabel *title() const { return m_title; }
    QWidget *header() const { return m_header; }
    void addRow(QWidget *row);
    // Rows with a divider between neighbours.
    void addRows(const QList<QWidget *> &rows);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ElidedLabel *m_title;
    QWidget *m_header;
    QVBoxLayout *m_content;
    int m_bottomPadding;
};

} // namespace corvantis
