#pragma once

#include "exchange/ExportFlagButton.h"

namespace corvantis {

// "Text...": exports the map as a tab-indented outline.
class TextExportButton : public ExportFlagButton
{
    Q_OBJECT
public:
    explicit TextExportButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
