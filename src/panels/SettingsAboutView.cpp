#include "panels/SettingsAboutView.h"

#include "panels/InformationButtons.h"
#include "panels/SettingsRow.h"
#include "platform/widgets/ScaledMetric.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace corvantis {

namespace {

constexpr double kIconCornerRadius = 20;
constexpr double kSpaceBelowIcon = 32;

// The icon at its own size with rounded corners.
QPixmap roundedIcon(const QImage &image)
{
    QPixmap pixmap(image.size());
    // A new pixmap has undefined content; without this fill the corners outside the clip would
    // show it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    // The radius is in the image's own pixels and is not scaled, so a larger image looks less
    // rounded.
    clip.addRoundedRect(QRectF(pixmap.rect()), kIconCornerRadius, kIconCornerRadius);
    painter.setClipPath(clip);
    painter.drawImage(0, 0, image);
    return pixmap;
}

SettingsRow *rowFor(InformationButton *button, QWidget *parent)
{
    return new SettingsRow(button->action(), parent);
}

} // namespace

SettingsAboutView::SettingsAboutView(const BundleInfo &info, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(int(scaledSize(20)), int(scaledSize(12)), int(scaledSize(20)), int(scaledSize(20)));
    layout->setSpacing(int(scaledSize(20)));

    const QImage iconImage = appIconImage(info);
    // Without an image m_iconHeader stays null and the links move to the top.
    if (!iconImage.isNull()) {
        m_iconHeader = new QLabel(this);
        m_iconHeader->setPixmap(roundedIcon(iconImage));
        m_iconHeader->setAlignment(Qt::AlignCenter);
        // The layout already puts its spacing below the header, so the margin adds only the rest:
        // unscaled, 32 - 20 = 12.
        m_iconHeader->setContentsMargins(0, 0, 0, int(scaledSize(kSpaceBelowIcon)) - layout->spacing());
        auto *shadow = new QGraphicsDropShadowEffect(m_iconHeader);
        shadow->setColor(QColor(0, 0, 0, 84));
        shadow->setBlurRadius(4);
        shadow->setOffset(0, 1);
        // The label takes ownership of the effect. The shadow follows the pixmap's transparency,
        // so it has rounded corners too.
        m_iconHeader->setGraphicsEffect(shadow);
        layout->addWidget(m_iconHeader);
    }

    m_rows = {rowFor(new WebsiteButton(this), this), rowFor(new SocialButton(this), this),
              rowFor(new NewsletterButton(this), this), rowFor(new PrivacyButton(false, this), this),
              rowFor(new TermsButton(false, this), this)};
    // The split goes by position: the first three rows form one section, privacy and terms the
    // other. A row added to m_rows before them shifts the border between the sections.
    layout->addWidget(makeSettingsSection(m_rows.mid(0, 3), QString(), this));
    layout->addWidget(makeSettingsSection(m_rows.mid(3), QString(), this));

    // The copyright is the argument, never the format: a "%1" in it stays as it is.
    m_copyright = new QLabel(QCoreApplication::translate("SettingsAboutView", "%1").arg(appCopyright(info)), this);
    m_copyright->setAlignment(Qt::AlignCenter);
    m_copyright->setWordWrap(true);
    m_copyright->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_copyright);
    layout->addStretch(1);
}

} // namespace corvantis
