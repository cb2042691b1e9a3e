/*
 * Turns a whole row into a menu button for mouse and keyboard. Both kinds of input end in
 * openMenu(), which asks the subclass for its menu through rowMenu() on each opening, so a
 * subclass can build it late. Events that do not open the menu go on to the base class.
 */
#include "inspector/MenuFieldInspector.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace corvantis {

MenuFieldInspector::MenuFieldInspector(const QString &field, QWidget *parent) : FieldInspector(field, parent)
{
    // Reached with Tab; a click opens the menu without taking the focus
    // from where the user works (the canvas).
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void MenuFieldInspector::openMenu()
{
    QMenu *menu = rowMenu();
    // Lines up the right edges: for a row 240 wide and a menu 180 wide, the menu starts at x = 60.
    // A menu wider than the row gets a negative x and reaches out to the left.
    menu->popup(mapToGlobal(QPoint(width() - menu->sizeHint().width(), height())));
}

void MenuFieldInspector::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return FieldInspector::mousePressEvent(event);
    openMenu();
}

void MenuFieldInspector::keyPressEvent(QKeyEvent *event)
{
    // Enter on the numeric keypad arrives with KeypadModifier set, so that one is let through.
    // Combinations with Ctrl, Shift or Alt go to the base class.
    const bool opens = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (opens) {
            openMenu();
            return;
        }
        break;
    default:
        break;
    }
    FieldInspector::keyPressEvent(event);
}

void MenuFieldInspector::focusInEvent(QFocusEvent *event)
{
    update();
    FieldInspector::focusInEvent(event);
}

void MenuFieldInspector::focusOutEvent(QFocusEvent *event)
{
    update();
    FieldInspector::focusOutEvent(event);
}

void MenuFieldInspector::paintEvent(QPaintEvent *event)
{
    FieldInspector::paintEvent(event);
    if (!hasFocus())
        return;
    // The keyboard's place: a ring in the accent colour.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // The inset of 1 is half the pen width of 2, which keeps the outer half of the stroke from
    // being clipped at the widget's edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
}

} // namespace corvantis
