/*
 * Lays out a page once, in its constructor: a grid bar at the top and, below it, a scroll area
 * that takes the remaining height. The page does no navigation itself. Its controls emit signals,
 * and the owner connects these to go back or to close.
 */
#include "panels/SettingsPage.h"

#include "inspector/controls/DismissButton.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/ScaledMetric.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantis {

SettingsPage::SettingsPage(const QString &title, QWidget *content, bool hasBack, Bar barKind, QWidget *parent)
    : QWidget(parent), m_title(title), m_content(content)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *bar = new QGridLayout;
    const int margin = int(scaledSize(10));
    bar->setContentsMargins(margin, margin, margin, margin);
    if (barKind == Bar::full) {
        auto *titleLabel = new QLabel(title, this);
        titleLabel->setTextFormat(Qt::PlainText);
        QFont bold = titleLabel->font();
        bold.setBold(true);
        titleLabel->setFont(bold);
        titleLabel->setAlignment(Qt::AlignCenter);
        // The title spans all three columns, so it is centred on the whole bar however wide the
        // back control is. The controls share its row and are created later, so they lie above the
        // label and get the clicks.
        bar->addWidget(titleLabel, 0, 0, 1, 3);
        // Escape presses it anywhere in the page.
        m_close = new DismissButton([this] { emit closeRequested(); }, this);
        bar->addWidget(m_close, 0, 2, Qt::AlignTrailing);
    }
    if (hasBack) {
        auto *back = new QToolButton(this);
        back->setIcon(icon(QStringLiteral("chevron.left")));
        //: Button: returns from a settings page to the list of settings.
        back->setText(QCoreApplication::translate("SettingsPage", "Settings"));
        back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        back->setAutoRaise(true);
        connect(back, &QToolButton::clicked, this, &SettingsPage::backRequested);
        bar->addWidget(back, 0, 0, Qt::AlignLeading);
        m_back = back;
    }
    // The middle column takes the slack, which keeps the controls at the edges even when one is
    // absent.
    bar->setColumnStretch(1, 1);
    layout->addLayout(bar);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
}

} // namespace corvantis
