/*
 * Filters a widget's events and calls back with its rectangle on each Show event.
 */
#include "inspector/controls/GeometryBinder.h"

#include <QEvent>

namespace corvantis {

// m_measuresScreen records that no space was given, because m_space also turns null when the space
// is destroyed. In that case reports stop instead of switching to screen coordinates.
GeometryBinder::GeometryBinder(QWidget *target, QWidget *coordinateSpace, Report report)
    : QObject(target), m_target(target), m_space(coordinateSpace), m_measuresScreen(!coordinateSpace),
      m_report(std::move(report))
{
    target->installEventFilter(this);
}

bool GeometryBinder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target && event->type() == QEvent::Show && m_report && (m_space || m_measuresScreen)) {
        // mapTo() needs an ancestor, so both are measured in the space's window, which the target
        // must share: a target at (120, 80) and a space at (100, 50) give (20, 30).
        const QPoint origin = m_measuresScreen ? m_target->mapToGlobal(QPoint(0, 0))
                                               : m_target->mapTo(m_space->window(), QPoint(0, 0)) -
                                                     m_space->mapTo(m_space->window(), QPoint(0, 0));
        m_report(QRect(origin, m_target->size()));
    }
    return QObject::eventFilter(watched, event);
}

} // namespace corvantis
