#pragma once

#include "canvas/state/ActionButton.h"

#include <QPointer>
#include <QRectF>

#include <optional>

namespace corvantis {

class CanvasView;
struct FittedView;

// Zooms and scrolls the canvas so that some topics show whole, centred, with
// a margin: one undo step, none when the zoom stays. Starts disabled and
// follows the canvas's settled selection; disabled too while there is
// nothing to fit (no such topic on the canvas, no room in the view) and
// while the document keeps no view state.
class ZoomToFrameButton : public ActionButton
{
    Q_OBJECT
protected:
    ZoomToFrameButton(WindowContext &context, CanvasView *view, const QString &title, const QString &helpText,
                      QObject *parent);

    // The frames of the topics to show, from the canvas as it is now.
    virtual QRectF frameToFit(const Canvas &canvas) const = 0;
    // Whether that frame has a width or a height, known without making it
    // on most maps: the enabled state follows every change of the items.
    virtual bool hasFrameToFit(const Canvas &canvas) const = 0;

    // Called by the subclass with each settled value: whether it is empty.
    void settled(bool isEmpty);

    void perform(WindowContext &context) override;

private:
    // The canvas, when the document keeps a view state and the view has room.
    const Canvas *canvasToFit() const;
    std::optional<FittedView> fitted() const;
    void update();

    QPointer<CanvasView> m_view;
    bool m_settledEmpty = true;
    // The frame to fit, kept until the canvas's items or selection change:
    // a document change (a new zoom among them) moves no frame, and on a
    // large map the walk over every item is most of what fitting costs.
    mutable std::optional<QRectF> m_frame;
};

// Shows every topic of the canvas. Enabled while some selected topic is on
// the canvas.
class ZoomToFitContentButton : public ZoomToFrameButton
{
    Q_OBJECT
public:
    ZoomToFitContentButton(WindowContext &context, CanvasView *view, QObject *parent = nullptr);

protected:
    QRectF frameToFit(const Canvas &canvas) const override;
    bool hasFrameToFit(const Canvas &canvas) const override;
};

// Shows the selected topics. Enabled while some topic is selected and on the
// canvas.
class ZoomToSelectionButton : public ZoomToFrameButton
{
    Q_OBJECT
public:
    ZoomToSelectionButton(WindowContext &context, CanvasView *view, QObject *parent = nullptr);

protected:
    QRectF frameToFit(const Canvas &canvas) const override;
    bool hasFrameToFit(const Canvas &canvas) const override;
};

} // namespace corvantis
