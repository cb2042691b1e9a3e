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
// Without a document it stays disabled and does nothing.
class ZoomButton : public QObject
{
    Q_OBJECT
public:
    QAction *action() const { return m_action; }

protected:
    // Both rules get the zoom the document stores: absent when there is no
    // view state or it stores none. `target` gives the zoom to write, or
    // nothing to leave the document as it is.
    using DisabledRule = std::function<bool(std::optional<double> zoom)>;
    using TargetRule = std::function<std::optional<double>(std::optional<double> zoom)>;

    ZoomButton(DocumentModel *model, const QString &title, const QString &helpText, DisabledRule isDisabled,
               TargetRule target, QObject *parent);

    // One step through the zoom table from a stored zoom (a zoom between two
    // entries steps to the neighbouring entry); disabled where the table
    // ends.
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
