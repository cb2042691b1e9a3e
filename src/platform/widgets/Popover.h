#pragma once

#include <QFrame>
#include <QRect>

namespace corvantis {

// A small floating window beside a part of the screen, closed by a click
// outside it, by Escape, or by its content closing the window. It takes
// ownership of its content and deletes itself once hidden: it is shown once.
class Popover : public QFrame
{
    Q_OBJECT
public:
    explicit Popover(QWidget *content, QWidget *parent = nullptr);

    // Shows the popover centred under the anchor (global coordinates), or
    // above it when there is no room below, kept on the anchor's screen.
    void showBelow(const QRect &anchor);

    // Where showBelow puts a popover of `size` for `anchor` within `screen`.
    static QRect placement(const QSize &size, const QRect &anchor, const QRect &screen);

signals:
    // Once, when the popover leaves the screen, whatever closed it.
    void closed();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    bool m_closed = false;
};

} // namespace corvantis
