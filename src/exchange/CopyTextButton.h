#pragma once

#include "exchange/CopyAsButton.h"

namespace corvantis {

// "Text" under "Copy As": the selected topics with their subtrees as
// plain-text outline trees, each top-most topic a root.
class CopyTextButton : public CopyAsButton
{
    Q_OBJECT
public:
    explicit CopyTextButton(WindowContext &context, QObject *parent = nullptr);

protected:
    QMimeData *dataFor(WindowContext &context, const QSet<QString> &selection) override;
};

} // namespace corvantis
