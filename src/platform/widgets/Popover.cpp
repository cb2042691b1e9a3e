/*
 * Places a one-time popup frame beside an anchor and reports when it is gone. showBelow settles
 * size and screen, then placement computes the rectangle from plain numbers. Hiding ends in
 * hideEvent, which schedules deletion, so no pointer to the popover may be relied on after that.
 */
#include "platform/widgets/Popover.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace corvantis {

namespace {
// Between the anchor's edge and the popover.
constexpr int kAnchorGap = 6;
} // namespace

Popover::Popover(QWidget *content, QWidget *parent) : QFrame(parent, Qt::Popup)
{
    // The click that closes the popover goes no further: it would otherwise
    // reopen it from the button that opened it.
    setAttribute(Qt::WA_NoMouseReplay);
    setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

QRect Popover::placement(const QSize &size, const QRect &anchor, const QRect &screen)
{
    QRect rect(QPoint(0, 0), size);
    // QRect::bottom() is the last row inside: an anchor on rows 100 to 119 puts the top at 126,
    // leaving six free rows.
    rect.moveTop(anchor.bottom() + 1 + kAnchorGap);
    if (rect.bottom() > screen.bottom() && anchor.top() - kAnchorGap - size.height() >= screen.top())
        rect.moveBottom(anchor.top() - 1 - kAnchorGap);
    rect.moveLeft(anchor.center().x() - size.width() / 2);
    if (screen.isValid()) {
        // The outer max wins, so a popover larger than the screen keeps its top left corner
        // visible.
        rect.moveLeft(std::max(screen.left(), std::min(rect.left(), screen.right() - size.width() + 1)));
        rect.moveTop(std::max(screen.top(), std::min(rect.top(), screen.bottom() - size.height() + 1)));
    }
    return rect;
}

void Popover::showBelow(const QRect &anchor)
{
    adjustSize();
    const QScreen *screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    setGeometry(placement(sizeHint().expandedTo(minimumSizeHint()), anchor, available));
    show();
}

void Popover::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    if (m_closed)
        return;
    // Set before the signal, so a slot that hides the popover again cannot cause a second one.
    m_closed = true;
    emit closed();
    deleteLater();
}

} // namespace corvantis
