/*
 * Checks which address each information entry opens, and what the user sees when it cannot be
 * opened. A recorder object takes over the https, http and mailto schemes from QDesktopServices,
 * so triggering an action leaves an entry in a list and starts no browser. These handlers apply to
 * the whole process, so a recorder lives only as long as its check needs it. The last test
 * installs none and looks for the message box instead.
 */
#include "canvas/state/WindowActions.h"
#include "panels/InformationButtons.h"
#include "panels/InformationCommands.h"
#include "platform/ApplicationSettings.h"
#include "platform/BundleInfo.h"
#include "window/WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

namespace corvantis {

// Records every address the desktop is asked to open.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    OpenedUrls()
    {
        // Qt finds the slot by its name at run time. Renaming open() or taking it out of the slots
        // would still compile, but nothing would be recorded.
        for (const char *scheme : {"https", "http", "mailto"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~OpenedUrls() override
    {
        // Gives the schemes back to the desktop, so that recording ends with this object.
        for (const char *scheme : {"https", "http", "mailto"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

namespace {

TEST(InformationCommands, EachEntryOpensItsPageOnceAndUnsetPagesAreDisabled)
{
    testing::TemporaryPreferences store;
    WindowActions actions;
    QWidget window;
    addInformationCommands(actions, *store.preferences, &window);
    const struct
    {
        const char *name;
        QString title;
        // Empty when a page has no address: its action must still exist, but disabled. Help and
        // Support share one address and differ in name and title.
        std::optional<QUrl> url;
    } entries[] = {
        {"ReviewButton", "Write a Review", ApplicationSettings::reviewURL()},
        {"HelpButton", appName() + " Help", ApplicationSettings::supportURL()},
        {"SupportButton", "Support", ApplicationSettings::supportURL()},
        {"WebsiteButton", "Website", ApplicationSettings::websiteURL()},
        {"SocialButton", "Social", ApplicationSettings::socialURL()},
        {"NewsletterButton", "Newsletter", ApplicationSettings::newsletterURL()},
        {"TermsButton", "Terms of Service", ApplicationSettings::termsURL()},
        {"PrivacyButton", "Privacy Policy", ApplicationSettings::privacyURL()},
    };
    for (const auto &entry : entries) {
        QAction *action = actions.action(entry.name);
        ASSERT_TRUE(action) << entry.name;
        EXPECT_EQ(action->text(), entry.title) << entry.name;
        EXPECT_EQ(action->isEnabled(), entry.url.has_value()) << entry.name;
        // A new recorder for each entry, so the list holds this entry's address alone; comparing
        // it with a list of one also catches a page opened twice.
        OpenedUrls opened;
        action->trigger();
        if (entry.url)
            EXPECT_EQ(opened.urls, QList<QUrl>{*entry.url}) << entry.name;
        else
            EXPECT_TRUE(opened.urls.isEmpty()) << entry.name;
    }
    EXPECT_FALSE(actions.action("ReviewButton")->icon().isNull());
    EXPECT_FALSE(actions.action("SupportButton")->icon().isNull());
    EXPECT_TRUE(actions.action("ReleaseNotesNavigationLink"));
}

TEST(InformationButtons, ShortTitlesAndTwoPressesOpenTwice)
{
    // The argument asks for the short title: "Terms" here, against "Terms of Service" among the
    // commands above.
    EXPECT_EQ(TermsButton(true).action()->text(), "Terms");
    EXPECT_EQ(PrivacyButton(true).action()->text(), "Privacy");
    WebsiteButton website;
    OpenedUrls opened;
    website.action()->trigger();
    website.action()->trigger();
    EXPECT_EQ(opened.urls.size(), 2);
}

// The test platform has no browser: the desktop refuses every page.
TEST(InformationButtons, APageThatCannotBeOpenedSaysSo)
{
    WebsiteButton website;
    // Without an address there would be nothing for the desktop to refuse.
    ASSERT_TRUE(website.address());
    website.action()->trigger();
    QMessageBox *shown = nullptr;
    // The action hands out no pointer to its box, so it is looked up among the top-level widgets.
    // It must be visible as soon as trigger() returns, which means it is shown without blocking
    // the caller.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            shown = box;
    }
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->informativeText().contains(website.address()->toString())) << shown->informativeText().toStdString();
    // Closes the box so that it does not stay open into later tests.
    shown->done(0);
    QCoreApplication::processEvents();
}

} // namespace
} // namespace corvantis

#include "InformationButtonsTest.moc"
