/*
 * Ties a zoom action to the document through two rules, one telling when it is disabled and one
 * giving the zoom to write. Each document change re-evaluates the first rule, and a trigger
 * evaluates the second and writes the result.
 */
#include "commands/ZoomButton.h"

#include "canvas/state/DocumentZoom.h"
#include "canvas/view/CanvasNumbers.h"
#include "document/DocumentModel.h"

namespace corvantis {

ZoomButton::ZoomButton(DocumentModel *model, const QString &title, const QString &helpText, DisabledRule isDisabled,
                       TargetRule target, QObject *parent)
    : QObject(parent), m_model(model), m_action(new QAction(title, this)), m_isDisabled(std::move(isDisabled)),
      m_target(std::move(target))
{
    m_action->setToolTip(helpText);
    m_action->setStatusTip(helpText);
    connect(m_action, &QAction::triggered, this, &ZoomButton::perform);
    if (m_model)
        connect(m_model, &DocumentModel::documentChanged, this, &ZoomButton::updateEnabled);
    updateEnabled();
}

// One step function serves as both rules: no next zoom means disabled, and otherwise its result is
// the target.
ZoomButton::ZoomButton(DocumentModel *model, const QString &title, const QString &helpText, Step step,
                       QObject *parent)
    : ZoomButton(
        model, title, helpText, [step](double zoom) { return !step(zoom); }, [step](double zoom) { return step(zoom); },
        parent)
{
}

void ZoomButton::updateEnabled()
{
    const bool zoomable = m_model && m_model->document().viewState;
    // The view state is tested first, so the rule runs only with a document to read.
    m_action->setEnabled(zoomable && !m_isDisabled(drawableZoom(storedZoomScale(m_model->document()))));
}

void ZoomButton::perform()
{
    if (!m_model || !m_model->document().viewState)
        return;
    const double zoom = drawableZoom(storedZoomScale(m_model->document()));
    // With no stored zoom the drawn zoom is 1, so a target of 1 writes nothing.
    if (const std::optional<double> target = m_target(zoom); target && *target != zoom)
        writeZoomScale(*m_model, *target, m_action->text());
}

} // namespace corvantis
