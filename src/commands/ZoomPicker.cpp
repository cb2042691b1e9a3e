/*
 * Offers the zoom table as checkable rows and keeps title, checks and enabled state in step with
 * the document. A pick writes the zoom to the document, and update() then reads everything back
 * from there, so the menu holds no zoom of its own.
 */
#include "commands/ZoomPicker.h"

#include "canvas/state/ActionEntries.h"
#include "canvas/state/DocumentZoom.h"
#include "canvas/state/ZoomFactors.h"
#include "canvas/view/CanvasNumbers.h"
#include "document/DocumentModel.h"

#include <QActionGroup>
#include <QCoreApplication>

#include <cmath>

namespace corvantis {

// Truncation works on the floating-point product: 0.29 * 100 comes out just under 29 and gives
// "28%".
QString zoomPercentageText(double zoom)
{
    // The zoom drawn is at most 100, so the product fits any integer.
    const double percent = std::trunc(drawableZoom(zoom) * 100);
    return QString::number(static_cast<qint64>(percent)) + QLatin1Char('%');
}

ZoomPicker::ZoomPicker(DocumentModel *model, WindowActions &actions, QWidget *parent,
                       std::function<void()> beforePick)
    : QMenu(parent), m_model(model), m_rows(new QActionGroup(this)), m_beforePick(std::move(beforePick))
{
    //: Menu/Toolbar: Help.
    const QString help = QCoreApplication::translate("ZoomPicker", "Select to enlarge or reduce the view of this mindmap.");
    menuAction()->setToolTip(help);
    menuAction()->setStatusTip(help);
    // Plain exclusive mode would not let the last checked row be cleared, which a zoom between two
    // factors needs.
    m_rows->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (double factor : zoomFactors()) {
        QAction *row = addAction(zoomPercentageText(factor));
        row->setCheckable(true);
        // update() compares this value with the current zoom to find the row to check.
        row->setData(factor);
        m_rows->addAction(row);
        connect(row, &QAction::triggered, this, [this, factor] { pick(factor); });
    }
    addSeparator();
    addAction(actionEntry(actions, QStringLiteral("ZoomToSelectionButton")));
    addAction(actionEntry(actions, QStringLiteral("ZoomToFitContentButton")));
    if (m_model)
        connect(m_model, &DocumentModel::documentChanged, this, &ZoomPicker::update);
    update();
}

void ZoomPicker::update()
{
    const bool zoomable = m_model && m_model->document().viewState;
    const double zoom = drawableZoom(m_model ? storedZoomScale(m_model->document()) : std::nullopt);
    setTitle(zoomPercentageText(zoom));
    setEnabled(zoomable);
    // setChecked() does not emit triggered, so refreshing the checks cannot start another pick.
    // The comparison is exact: a zoom slightly off a factor checks no row.
    for (QAction *row : m_rows->actions())
        row->setChecked(row->data().toDouble() == zoom);
}

void ZoomPicker::pick(double zoom)
{
    if (m_model && m_model->document().viewState && drawableZoom(storedZoomScale(m_model->document())) != zoom) {
        // Must come before the write, which is the change the canvas is asked to ease to.
        if (m_beforePick)
            m_beforePick();
        writeZoomScale(*m_model, zoom, title());
    }
    // A repeated pick would uncheck its row.
    update();
}

} // namespace corvantis
