#include "panels/InformationButtons.h"

#include "platform/ApplicationSettings.h"
#include "platform/BundleInfo.h"
#include "platform/SafeUrlOpener.h"
#include "platform/widgets/FailureAlert.h"
#include "platform/widgets/Icons.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>

namespace corvantis {

namespace {

using ApplicationSettings::newsletterURL;
using ApplicationSettings::privacyURL;
using ApplicationSettings::socialURL;
using ApplicationSettings::supportURL;
using ApplicationSettings::termsURL;
using ApplicationSettings::websiteURL;

// A page address fixed for the life of the process.
std::function<std::optional<QUrl>()> fixed(const std::optional<QUrl> &(*page)())
{
    return [page] { return page(); };
}

// The symbol painted with a gradient from `top` to `bottom`.
QIcon gradientIcon(const QString &symbolName, const QColor &top, const QColor &bottom)
{
    constexpr int side = 64;
    QPixmap pixmap = tintedPixmap(symbolName, QSize(side, side), Qt::white);
    if (pixmap.isNull())
        return {};
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    QLinearGradient gradient(0, 0, 0, side);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(pixmap.rect(), gradient);
    painter.end();
    return QIcon(pixmap);
}

} // namespace

InformationButton::InformationButton(const QString &title, const QString &symbolName, Address address,
                                     QObject *parent)
    : QObject(parent), m_action(new QAction(title, this)), m_address(std::move(address))
{
    if (!symbolName.isEmpty())
        m_action->setIcon(icon(symbolName));
    const std::optional<QUrl> url = m_address();
    m_action->setEnabled(url && isSafeToOpen(*url));
    connect(m_action, &QAction::triggered, this, &InformationButton::trigger);
}

void InformationButton::trigger()
{
    const std::optional<QUrl> url = m_address();
    if (!url || openUrlSafely(*url))
        return;
    // Without a browser the desktop refuses the page: say so rather than nothing.
    openFailureAlert(QApplication::activeWindow(),
                     //: Shown when the desktop could not open a page of the product.
                     QCoreApplication::translate("InformationButton", "The page could not be opened."),
                     //: The reason under it; %1 is the page's address.
                     QCoreApplication::translate("InformationButton", "No program could open %1.")
                         .arg(url->toString()));
}

ReviewButton::ReviewButton(QObject *parent)
    //: Menu/Toolbar: Action to open the store's page of the application and write a review.
    : InformationButton(QCoreApplication::translate("ReviewButton", "Write a Review"), QString(),
                        [] { return ApplicationSettings::reviewURL(); }, parent)
{
    action()->setIcon(gradientIcon(QStringLiteral("star"), QColor(0x00, 0xc7, 0xbe), QColor(0x30, 0xb0, 0xc7)));
}

HelpButton::HelpButton(QObject *parent)
    //: Menu/Toolbar: Action to open a web link to the support page. E.g. 'Corvantis Help'
    : InformationButton(QCoreApplication::translate("HelpButton", "%1 Help").arg(appName()), QString(),
                        fixed(supportURL), parent)
{
}

SupportButton::SupportButton(QObject *parent)
    //: Menu/Toolbar: Action to present the support web page.
    : InformationButton(QCoreApplication::translate("SupportButton", "Support"), QStringLiteral("lifepreserver"),
                        fixed(supportURL), parent)
{
}

WebsiteButton::WebsiteButton(QObject *parent)
    //: Menu/Toolbar: Action to open the website.
    : InformationButton(QCoreApplication::translate("WebsiteButton", "Website"), QString(), fixed(websiteURL), parent)
{
}

SocialButton::SocialButton(QObject *parent)
    //: Menu/Toolbar: Action to open the product's page on a social network.
    : InformationButton(QCoreApplication::translate("SocialButton", "Social"), QString(), fixed(socialURL), parent)
{
}

NewsletterButton::NewsletterButton(QObject *parent)
    //: Menu/Toolbar: Action to open the website newsletter page.
    : InformationButton(QCoreApplication::translate("NewsletterButton", "Newsletter"), QString(),
                        fixed(newsletterURL), parent)
{
}

TermsButton::TermsButton(bool shortDescription, QObject *parent)
    : InformationButton(shortDescription
                            //: Button: Title.
                            ? QCoreApplication::translate("TermsButton", "Terms")
                            //: Button: Title.
                            : QCoreApplication::translate("TermsButton", "Terms of Service"),
                        QString(), fixed(termsURL), parent)
{
}

PrivacyButton::PrivacyButton(bool shortDescription, QObject *parent)
    : InformationButton(shortDescription
                            //: Button: Title.
                            ? QCoreApplication::translate("PrivacyButton", "Privacy")
                            //: Button: Title.
                            : QCoreApplication::translate("PrivacyButton", "Privacy Policy"),
                        QString(), fixed(privacyURL), parent)
{
}

} // namespace corvantis
