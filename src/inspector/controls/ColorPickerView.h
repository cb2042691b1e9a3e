#pragma once

#include <QColor>
#include <QColorDialog>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QToolButton;

namespace corvantis {

class ColorWell;

// The colour control of an inspector row: a colour well that opens a colour
// dialog, and a chevron that opens the grid of template colours. It shows
// the chosen colour, absent while there is no single value. A user's choice
// (in the dialog, the grid or its hexadecimal field) is announced with
// selectionEdited, each distinct value once; setSelection announces nothing.
class ColorPickerView : public QWidget
{
    Q_OBJECT
public:
    // Makes the dialog the well opens; replaceable (tests give their own).
    using ColorDialogFactory = std::function<QColorDialog *(QWidget *parent)>;
    static void setColorDialogFactory(ColorDialogFactory factory);

    explicit ColorPickerView(QWidget *parent = nullptr);

    std::optional<QColor> selection() const { return m_selection; }
    void setSelection(const std::optional<QColor> &selection);

    // Opens the dialog (as a click on the well does), or raises the open one.
    void openColorDialog();
    // The open dialog, if any.
    QColorDialog *colorDialog() const { return m_dialog; }

    // Opens the template grid in a popover (as a click on the chevron does).
    void openTemplateGrid();
    QWidget *templateGrid() const { return m_grid; }

signals:
    // `gesture` is shared by every value of one open dialog (see EditGesture).
    void selectionEdited(const std::optional<QColor> &selection, quint64 gesture);

private:
    void edit(const std::optional<QColor> &value, quint64 gesture);

    std::optional<QColor> m_selection;
    ColorWell *m_well;
    QToolButton *m_chevron;
    QPointer<QColorDialog> m_dialog;
    quint64 m_dialogGesture = 0;
    QPointer<QWidget> m_grid;
};

} // namespace corvantis
