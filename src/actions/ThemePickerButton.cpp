/*
 * Ties the theme picker command to the picker's own flag, disabling it while that is set.
 */
#include "actions/ThemePickerButton.h"

#include <QCoreApplication>

namespace corvantis {

ThemePickerButton::ThemePickerButton(WindowContext &context, QObject *parent)
    //: Menu/Toolbar: Action to display the theme picker window.
    : PresentationFlagButton(context, WindowContext::Flag::IsThemePickerPresented,
                             QCoreApplication::translate("ThemePickerButton", "Change Theme..."), QString(), QString(),
                             parent)
{
    const auto follow = [this](WindowContext::Flag flag, bool presented) {
        // The parameter hides the method of the same name, hence this->flag(). Other flags'
        // changes are ignored.
        if (flag == this->flag())
            setDisabled(presented || !this->context() || !this->context()->documentModel());
    };
    connect(&context, &WindowContext::flagChanged, this, follow);
    // The signal reports only later changes, so the starting state is set by hand.
    follow(flag(), context.flag(flag()));
}

} // namespace corvantis
