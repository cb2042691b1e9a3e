#pragma once

#include "document/Document.h"

#include <QAction>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace corvantis {

class DocumentModel;

// A zoom command of the menus and the canvas context menu: a text-only
// action whose enabled state follows the document at once (no settling
// wait), and whose action writes a new zoom into the document's view state.
// Without a document, or a document without a view state, it is disabled
// and does nothing.
class ZoomButton : public QObject
{
    Q_OBJECT
public:
    QAction *action() const { return m_action; }

protected:
    // Both rules get the zoom the canvas draws: an absent, non-finite or
    // non-positive stored zoom counts as 1. `target` gives the zoom to
    // write, or nothing to leave the document as it is.
    using DisabledRule = std::function<bool(double zoom)>;
    using TargetRule = std::function<std::optional<double>(double zoom)>;

    ZoomButton(DocumentModel *model, const QString &title, const QString &helpText, DisabledRule isDisabled,
               TargetRule target, QObject *parent);

    // One step through the zoom table (a zoom between two entries steps to
    // the neighbouring entry); disabled where the table ends.
    using Step = std::optional<double> (*)(double zoom);
    ZoomButton(DocumentModel *model, const QString &title, const QString &helpText, Step step, QObject *parent);

private:
    void updateEnabled();
    void perform();

    QPointer<DocumentModel> m_model;
    QAction *m_action;
    DisabledRule m_isDisabled;
    TargetRule m_target;
};

} // namespace corvantis
