#pragma once

#include "exchange/CopyAsButton.h"

namespace corvantis {

// "Image" under "Copy As": a PNG of the area the selected topics' boxes
// cover on the map at zoom 1.
class CopyImageButton : public CopyAsButton
{
    Q_OBJECT
public:
    explicit CopyImageButton(WindowContext &context, QObject *parent = nullptr);

protected:
    QMimeData *dataFor(WindowContext &context, const QSet<QString> &selection) override;
};

} // namespace corvantis
