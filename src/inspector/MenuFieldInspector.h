#pragma once

#include "inspector/FieldInspector.h"

class QMenu;

namespace corvantis {

// A row whose whole width opens a menu: a click, or Space, Return or Enter
// once Tab has brought the keyboard focus to it.
class MenuFieldInspector : public FieldInspector
{
    Q_OBJECT
public:
    // Opens the menu under the row's trailing edge.
    void openMenu();

protected:
    MenuFieldInspector(const QString &field, QWidget *parent);

    virtual QMenu *rowMenu() = 0;

    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace corvantis
