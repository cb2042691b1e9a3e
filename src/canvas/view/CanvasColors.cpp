/*
 * Returns one fixed colour and one read anew from the application palette at each call.
 */
#include "canvas/view/CanvasColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace corvantis {

QColor accentColor() { return QColor(0x00, 0x7A, 0xFF); }

QColor primaryColor() { return QGuiApplication::palette().color(QPalette::Active, QPalette::Text); }

} // namespace corvantis
