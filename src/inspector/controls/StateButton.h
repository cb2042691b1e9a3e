#pragma once

#include <QAbstractButton>
#include <QString>

namespace corvantis {

// A tile that shows an on/off state decided by its owner: white on the accent
// colour while on, the plain label while off, secondary while disabled (the
// accent stays). Pressed, it darkens and shrinks a little. At least 50 × 30
// (scaled); the whole tile takes presses.
class StateButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit StateButton(QWidget *parent = nullptr);

    // The symbol drawn as the label, in the state's colour; the text when empty.
    QString symbolName() const { return m_symbolName; }
    void setSymbolName(const QString &symbolName);

    bool isOn() const { return m_on; }
    void setOn(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbolName;
    bool m_on = false;
};

} // namespace corvantis
