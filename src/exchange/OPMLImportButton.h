#pragma once

#include "exchange/InertButton.h"

namespace corvantis {

// "OPML..." under "Import From".
class OPMLImportButton : public InertButton
{
    Q_OBJECT
public:
    explicit OPMLImportButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
