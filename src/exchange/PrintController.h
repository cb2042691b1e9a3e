#pragma once

#include "canvas/state/WindowContext.h"
#include "exchange/ShareDialog.h"

#include <QImage>
#include <QObject>
#include <QPointer>

class QWidget;

namespace corvantis {

// Follows the window's activity flag: 300 ms after it turns on, when it is
// still on, the share layer opens with a picture of the map. Closing the
// layer drops the picture, then clears the flag; the flag turning off closes
// the layer.
class PrintController : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDelayMs = 300;

    PrintController(WindowContext &context, QWidget *window);

    // The picture being shared; null while the layer is closed.
    QImage image() const;
    ShareDialog *dialog() const { return m_dialog; }

private:
    void flagChanged(WindowContext::Flag flag, bool value);
    void present();

    QPointer<WindowContext> m_context;
    QPointer<QWidget> m_window;
    QPointer<ShareDialog> m_dialog;
};

} // namespace corvantis
