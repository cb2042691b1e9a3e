#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QPointF>
#include <QTimer>

class QGestureEvent;
class QGraphicsView;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace corvantis {

class RubberBandItem;
class SelectAllButton;
class WindowContext;

// Makes the empty canvas of a view interactive, with mouse and touch alike:
// - a rubber band selects the topics it meets (drawing one over a selection
//   first clears it and ends any label editing);
// - a click clears the selection and ends label editing;
// - a double click toggles between actual size and a quarter, but only when
//   nothing was selected as it began;
// - a pinch, or Ctrl with the wheel, zooms, held within the zoom table;
// - Escape clears a selection, Ctrl+A selects every topic (a focused text
//   editor keeps Ctrl+A for its text).
// A press on a topic, its toolbar or its badge belongs to them: it never
// starts a band, clears the selection or zooms.
class CanvasSelectionAndMagnification : public QObject
{
    Q_OBJECT
public:
    CanvasSelectionAndMagnification(QGraphicsView *view, WindowContext *context, QObject *parent = nullptr);
    ~CanvasSelectionAndMagnification() override;

    // The live scale of a pinch in progress (1 when none).
    double liveMagnification() const { return m_magnification; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool viewportEvent(QEvent *event);
    bool mousePress(QMouseEvent *event, bool doubleClick);
    bool mouseMove(QMouseEvent *event);
    bool mouseRelease(QMouseEvent *event);
    bool wheel(QWheelEvent *event);
    bool gesture(QGestureEvent *event);
    bool keyPress(QKeyEvent *event);

    // Whether the press under way is a topic's, or was taken by something
    // else on the canvas (a toolbar, a badge).
    bool isOnTopic(const QPoint &position) const;
    bool pressTaken();
    void endBand(bool select);

    void toggleZoom();
    void magnify(double magnification);
    void applyMagnification();
    void writeZoom(double zoom);

    QPointer<QGraphicsView> m_view;
    QPointer<WindowContext> m_context;
    SelectAllButton *m_selectAll;

    enum class Press { none, undecided, taken, canvas };
    Press m_press = Press::none;
    bool m_isDoubleClick = false;
    bool m_selectionWasEmptyAtFirstPress = false;
    QPoint m_pressPosition;
    QPointF m_bandStart;
    // A band drawn with Shift or Ctrl held adds to the selection.
    bool m_bandExtendsSelection = false;
    QPointer<RubberBandItem> m_band;

    double m_magnification = 1;
    bool m_isPinching = false;
    // Ctrl with the wheel zooms live and writes the zoom once it rests.
    QTimer m_wheelRest;
};

} // namespace corvantis
