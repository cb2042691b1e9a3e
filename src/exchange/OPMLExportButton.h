#pragma once

#include "exchange/ExportFlagButton.h"

namespace corvantis {

// "OPML...": exports the map as an OPML outline.
class OPMLExportButton : public ExportFlagButton
{
    Q_OBJECT
public:
    explicit OPMLExportButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
