#pragma once

#include "canvas/state/ActionButton.h"

#include <QSet>
#include <QString>

class QMimeData;

namespace corvantis {

// An entry of "Copy As": puts the selected topics on the clipboard in
// another form than the map's own. Enabled while the settled selection
// holds a topic; acts on the selection of the moment, once label editing
// has put what was typed into the document.
class CopyAsButton : public ActionButton
{
    Q_OBJECT
protected:
    CopyAsButton(WindowContext &context, const QString &title, QObject *parent);

    // The clipboard's new contents for a selection that is not empty; null
    // leaves the clipboard as it is.
    virtual QMimeData *dataFor(WindowContext &context, const QSet<QString> &selection) = 0;

    void perform(WindowContext &context) override;
    // It ends the editing itself and reads the document, which holds the label at once.
    bool endsLabelEditingFirst() const override { return false; }
};

} // namespace corvantis
