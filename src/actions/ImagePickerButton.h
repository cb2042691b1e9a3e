#pragma once

#include "actions/PresentationFlagButton.h"

namespace corvantis {

// "Choose...": shows or hides the window's image importer, whose image goes
// to the selected topics; enabled while at least one topic is selected.
class ImagePickerButton : public PresentationFlagButton
{
    Q_OBJECT
public:
    explicit ImagePickerButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
