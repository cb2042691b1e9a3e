/*
 * Offers two ways to choose a colour, a modeless dialog and a popover grid, and leads both into
 * edit. There a value with the same colour text as the current selection is dropped; any other is
 * shown in the well and then announced with its gesture number. The dialog reuses one number for
 * as long as it is open, while each grid choice takes a new one.
 */
#include "inspector/controls/ColorPickerView.h"

#include "inspector/controls/ColorChoice.h"
#include "inspector/controls/ColorTemplateGridPicker.h"
#include "inspector/controls/ColorWell.h"
#include "inspector/controls/EditGesture.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/Popover.h"
#include "platform/widgets/ScaledMetric.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QToolButton>

namespace corvantis {

namespace {

QColorDialog *makeDefaultDialog(QWidget *parent)
{
    return new QColorDialog(parent);
}

ColorPickerView::ColorDialogFactory &dialogFactory()
{
    // One factory is shared by all pickers, created on first use.
    static ColorPickerView::ColorDialogFactory factory = makeDefaultDialog;
    return factory;
}

} // namespace

void ColorPickerView::setColorDialogFactory(ColorDialogFactory factory)
{
    // An empty factory brings back the default dialog.
    dialogFactory() = factory ? std::move(factory) : ColorDialogFactory(makeDefaultDialog);
}

ColorPickerView::ColorPickerView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(scaledSize(8)));
    m_well = new ColorWell(this);
    m_well->setColor(std::nullopt);
    connect(m_well, &QAbstractButton::clicked, this, &ColorPickerView::openColorDialog);
    m_chevron = new QToolButton(this);
    m_chevron->setAutoRaise(true);
    m_chevron->setIcon(icon(QStringLiteral("chevron.down")));
    //: Help.
    m_chevron->setToolTip(QCoreApplication::translate("ColorTemplatePicker", "Click to choose a color."));
    connect(m_chevron, &QToolButton::clicked, this, &ColorPickerView::openTemplateGrid);
    layout->addWidget(m_well);
    layout->addWidget(m_chevron);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ColorPickerView::setSelection(const std::optional<QColor> &selection)
{
    m_selection = selection;
    m_well->setColor(selection);
}

void ColorPickerView::openColorDialog()
{
    // The dialog deletes itself on close, which clears this QPointer, so a non-null value means it
    // still exists.
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    QColorDialog *dialog = dialogFactory()(window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOptions(QColorDialog::ShowAlphaChannel | QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    // Without a single colour the dialog starts on opaque white; what the
    // user chooses there is written all the same.
    dialog->setCurrentColor(m_selection.value_or(QColor(Qt::white)));
    // The starting colour is set before currentColorChanged is connected below, so merely opening
    // the dialog announces no choice.
    m_dialog = dialog;
    // Everything chosen while this dialog stays open is one gesture.
    m_dialogGesture = nextEditGesture();
    // The dialog's parent is the window, not this picker; naming the picker as context ends the
    // connection when the picker is destroyed.
    connect(dialog, &QColorDialog::currentColorChanged, this, [this](const QColor &color) {
        edit(atColorTextPrecision(color), m_dialogGesture);
    });
    dialog->setModal(false);
    dialog->show();
}

void ColorPickerView::openTemplateGrid()
{
    // The QPointer empties once the grid is destroyed, which allows the next click to open a new
    // one.
    if (m_grid)
        return;
    auto *grid = new ColorTemplateGridPicker(m_selection);
    auto *popover = new Popover(grid, this);
    m_grid = grid;
    connect(grid, &ColorTemplateGridPicker::selectionEdited, this,
            [this](const std::optional<QColor> &value) { edit(value, nextEditGesture()); });
    connect(grid, &ColorTemplateGridPicker::dismissRequested, popover, &QWidget::close);
    // The popover is placed by screen coordinates, hence the mapping of the chevron's corner.
    popover->showBelow(QRect(m_chevron->mapToGlobal(QPoint(0, 0)), m_chevron->size()));
}

void ColorPickerView::edit(const std::optional<QColor> &value, quint64 gesture)
{
    if (sameColorText(value, m_selection))
        return;
    // The selection is updated before the signal, so a slot reading selection() already sees the
    // new value.
    setSelection(value);
    emit selectionEdited(value, gesture);
}

} // namespace corvantis
