#pragma once

class QDialog;
class QWidget;

namespace corvantis {

class WindowContext;

// The file dialog that picks one image file for the selected topics; the
// chosen file is imported into the window's document (see importImage).
QDialog *makeImageImporter(WindowContext &context, QWidget *window);

} // namespace corvantis
