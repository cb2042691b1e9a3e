#pragma once

#include "exchange/InertButton.h"

namespace corvantis {

// "Text..." under "Import From".
class TextImportButton : public InertButton
{
    Q_OBJECT
public:
    explicit TextImportButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
