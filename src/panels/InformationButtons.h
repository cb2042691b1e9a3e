#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QAction;

namespace corvantis {

// An entry that opens one outside page of the product: the action carries
// the title and icon, and each press hands the page's address, taken at that
// moment, to the desktop once, through the safe opener. An entry whose page
// the build does not set to a valid web address is disabled.
class InformationButton : public QObject
{
    Q_OBJECT
public:
    QAction *action() const { return m_action; }
    // The address a press opens now.
    std::optional<QUrl> address() const { return m_address(); }
    // Opens the page, when there is one.
    void trigger();

protected:
    using Address = std::function<std::optional<QUrl>()>;
    InformationButton(const QString &title, const QString &symbolName, Address address, QObject *parent);

private:
    QAction *m_action;
    Address m_address;
};

// The store's review page of this edition ("Write a Review", a star).
class ReviewButton : public InformationButton
{
public:
    explicit ReviewButton(QObject *parent = nullptr);
};

// The support page, titled with the application's name ("<name> Help").
class HelpButton : public InformationButton
{
public:
    explicit HelpButton(QObject *parent = nullptr);
};

// The support page ("Support", a life preserver).
class SupportButton : public InformationButton
{
public:
    explicit SupportButton(QObject *parent = nullptr);
};

class WebsiteButton : public InformationButton
{
public:
    explicit WebsiteButton(QObject *parent = nullptr);
};

// The product's page on a social network.
class SocialButton : public InformationButton
{
public:
    explicit SocialButton(QObject *parent = nullptr);
};

class NewsletterButton : public InformationButton
{
public:
    explicit NewsletterButton(QObject *parent = nullptr);
};

// "Terms" when short, else "Terms of Service".
class TermsButton : public InformationButton
{
public:
    explicit TermsButton(bool shortDescription, QObject *parent = nullptr);
};

// "Privacy" when short, else "Privacy Policy".
class PrivacyButton : public InformationButton
{
public:
    explicit PrivacyButton(bool shortDescription, QObject *parent = nullptr);
};

} // namespace corvantis
