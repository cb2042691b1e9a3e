/*
 * Creates the information entries of a window and registers the action of each under a fixed name,
 * with the actions object as the Qt parent that deletes them.
 */
#include "panels/InformationCommands.h"

#include "canvas/state/WindowActions.h"
#include "panels/InformationButtons.h"
#include "panels/ReleaseNotesNavigationLink.h"

#include <QAction>

namespace corvantis {

void addInformationCommands(WindowActions &actions, Preferences &preferences, QWidget *window)
{
    // `false` picks the long titles, "Terms of Service" and "Privacy Policy".
    const std::pair<const char *, InformationButton *> buttons[] = {
        {"ReviewButton", new ReviewButton(&actions)},
        {"HelpButton", new HelpButton(&actions)},
        {"SupportButton", new SupportButton(&actions)},
        {"WebsiteButton", new WebsiteButton(&actions)},
        {"SocialButton", new SocialButton(&actions)},
        {"NewsletterButton", new NewsletterButton(&actions)},
        {"TermsButton", new TermsButton(false, &actions)},
        {"PrivacyButton", new PrivacyButton(false, &actions)},
    };
    for (const auto &[name, button] : buttons)
        actions.add(QLatin1String(name), button->action());
    // Kept apart from the table because it also needs the preferences and the window.
    actions.add(QStringLiteral("ReleaseNotesNavigationLink"),
                (new ReleaseNotesNavigationLink(preferences, window, &actions))->action());
}

} // namespace corvantis
