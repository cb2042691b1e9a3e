#pragma once

class QWidget;

namespace corvantis {

class Preferences;
class WindowActions;

// Files the window's information entries under their type names: the
// outside pages ("ReviewButton", "HelpButton", "SupportButton",
// "WebsiteButton", "SocialButton", "NewsletterButton", "TermsButton",
// "PrivacyButton") and the release notes ("ReleaseNotesNavigationLink"),
// which open over `window`.
void addInformationCommands(WindowActions &actions, Preferences &preferences, QWidget *window);

} // namespace corvantis
