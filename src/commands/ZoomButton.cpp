#include "commands/ZoomButton.h"

#include "canvas/state/DocumentZoom.h"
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

ZoomButton::ZoomButton(DocumentModel *model, const QString &title, const QString &helpText, Step step,
                       QObject *parent)
    : ZoomButton(
        model, title, helpText, [step](std::optional<double> zoom) { return zoom && !step(*zoom); },
        [step](std::optional<double> zoom) { return zoom ? step(*zoom) : std::nullopt; }, parent)
{
}

void ZoomButton::updateEnabled()
{
    m_action->setEnabled(m_model && !m_isDisabled(storedZoomScale(m_model->document())));
}

void ZoomButton::perform()
{
    if (!m_model)
        return;
    if (const std::optional<double> zoom = m_target(storedZoomScale(m_model->document())))
        writeZoomScale(*m_model, *zoom, m_action->text());
}

} // namespace corvantis
