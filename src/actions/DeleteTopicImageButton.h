#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// "Delete Image": clears the images of the selected topics; enabled while
// every settled selected topic shows an image.
class DeleteTopicImageButton : public ActionButton
{
    Q_OBJECT
public:
    explicit DeleteTopicImageButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

protected:
    void perform(WindowContext &context) override;
};

} // namespace corvantis
