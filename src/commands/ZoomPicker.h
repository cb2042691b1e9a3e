#pragma once

#include <QMenu>
#include <QPointer>

#include <functional>

class QActionGroup;

namespace corvantis {

class DocumentModel;
class WindowActions;

// The zoom as a percentage of the natural size, cut toward zero ("28%" for
// 0.29). A zoom the canvas cannot draw (absent, not finite, not above 0)
// shows as the zoom it draws instead.
QString zoomPercentageText(double zoom);

// The zoom sub-menu of the Actions menu, titled with the zoom the canvas
// draws as a percentage: one row per factor of the zoom table, the row of
// the current zoom checked (none when the zoom lies between factors), then
// the window's Zoom to Selection and Zoom to Fit Content. Picking a row is
// one undo step, which the canvas eases to. Disabled without a document or
// a view state.
class ZoomPicker : public QMenu
{
    Q_OBJECT
public:
    // `beforePick` runs before a picked zoom is written (the window's
    // canvas asks to ease to it).
    ZoomPicker(DocumentModel *model, WindowActions &actions, QWidget *parent = nullptr,
               std::function<void()> beforePick = {});

private:
    void update();
    void pick(double zoom);

    QPointer<DocumentModel> m_model;
    QActionGroup *m_rows;
    std::function<void()> m_beforePick;
};

} // namespace corvantis
