#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace corvantis {

// Keeps the window's unmodified command keys (Return, Tab, Delete, F2 and the
// like) away from its commands while a text entry of the window (its popovers
// included) has the keyboard focus: the key goes to the text entry, and no
// command runs. Escape is left to the window, which closes panels with it;
// keys with Ctrl, Alt or Meta reach the commands as before.
class TextEntryKeyGuard : public QObject
{
    Q_OBJECT
public:
    explicit TextEntryKeyGuard(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool holds(const QWidget *widget) const;

    QPointer<QWidget> m_window;
};

} // namespace corvantis
