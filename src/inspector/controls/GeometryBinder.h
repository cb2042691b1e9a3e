#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

namespace corvantis {

// Reports where a widget stands, measured in another widget's coordinates
// (the "coordinate space"; null for the screen), each time the widget is
// shown, and at no other time: later moves and resizes are not reported.
class GeometryBinder : public QObject
{
    Q_OBJECT
public:
    using Report = std::function<void(const QRect &frame)>;

    // Watches `target`, which owns the binder.
    GeometryBinder(QWidget *target, QWidget *coordinateSpace, Report report);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_target;
    QPointer<QWidget> m_space;
    bool m_measuresScreen;
    Report m_report;
};

} // namespace corvantis
