/*
 * Runs the settings dialog as a stack of pages. The constructor builds the root list and adds it
 * as the first page; clicking a navigation row creates new content and pushes it on top, and going
 * back removes and deletes that page. Every page is wired in addPage, where its back signal leads
 * to pop and its close signal rejects the whole dialog. The last widget of the stack is the page
 * shown, and pop relies on this.
 */
#include "panels/SettingsView.h"

#include "panels/ColorSchemePicker.h"
#include "panels/InformationButtons.h"
#include "panels/ReleaseNotesView.h"
#include "panels/SettingsAboutView.h"
#include "panels/SettingsPage.h"
#include "panels/SettingsRow.h"
#include "platform/widgets/Icons.h"
#include "themes/picker/SettingsDefaultThemeView.h"
#include "platform/widgets/ScaledMetric.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace corvantis {

namespace {

constexpr QSize kSize(440, 600);

} // namespace

QString settingsVersionLine(const BundleInfo &info)
{
    return appName(info) + QLatin1Char(' ') + appVersion(info) + QStringLiteral(" (") + appBuild(info)
           + QLatin1Char(')');
}

SettingsView::SettingsView(Preferences &preferences, WindowContext *context, QWidget *parent, const BundleInfo &info)
    : QDialog(parent), m_preferences(preferences), m_context(context), m_stack(new QStackedWidget(this))
{
    //: Window/Sheet: Title.
    const QString title = QCoreApplication::translate("SettingsView", "Settings");
    setWindowTitle(title);
    resize(kSize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    // The root page has no back control. Building it also fills m_rows and m_versionLine, which
    // the accessors hand out.
    addPage(title, makeRoot(info), false, false);
}

SettingsPage *SettingsView::currentPage() const
{
    return qobject_cast<SettingsPage *>(m_stack->currentWidget());
}

int SettingsView::depth() const
{
    return m_stack->count();
}

// Used for the root and for pushed pages alike. The new page is appended and then made current, so
// depth grows by one and the newest page has the highest index.
SettingsPage *SettingsView::addPage(const QString &title, QWidget *content, bool hasBack, bool contentHasBar)
{
    auto *page = new SettingsPage(title, content, hasBack,
                                  contentHasBar ? SettingsPage::Bar::backOnly : SettingsPage::Bar::full, m_stack);
    connect(page, &SettingsPage::backRequested, this, &SettingsView::pop);
    connect(page, &SettingsPage::closeRequested, this, &QDialog::reject);
    m_stack->addWidget(page);
    m_stack->setCurrentWidget(page);
    return page;
}

void SettingsView::push(const QString &title, QWidget *content, bool contentHasBar)
{
    addPage(title, content, true, contentHasBar);
}

void SettingsView::pop()
{
    // The root page stays, so there is a current page for as long as the dialog lives.
    if (m_stack->count() <= 1)
        return;
    // With three pages, index 2 is the top and index 1 is shown before the top is taken out, so
    // the stack goes straight to the page below. removeWidget does not delete the page. Deletion
    // is deferred because pop is usually reached from a signal of that very page or its content,
    // whose code is still running.
    QWidget *top = m_stack->widget(m_stack->count() - 1);
    m_stack->setCurrentIndex(m_stack->count() - 2);
    m_stack->removeWidget(top);
    top->deleteLater();
}

// The row has no parent yet; makeSettingsSection gives it one. Each call also appends to m_rows,
// so calls must be made in the order in which the rows appear on the page.
SettingsRow *SettingsView::addNavigationRow(const QString &title, const QString &symbolName,
                                            std::function<void()> open)
{
    auto *row = new SettingsRow(title, icon(symbolName), SettingsRow::Accessory::disclosure);
    connect(row, &QAbstractButton::clicked, this, std::move(open));
    m_rows.append(row);
    return row;
}

QWidget *SettingsView::makeRoot(const BundleInfo &info)
{
    auto *root = new QWidget;
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(int(scaledSize(20)), int(scaledSize(8)), int(scaledSize(20)), int(scaledSize(20)));
    layout->setSpacing(int(scaledSize(20)));

    //: Menu/Toolbar: Action to present the theme picker view.
    const QString defaultTheme = QCoreApplication::translate("SettingsView", "Default Theme");
    //: Menu/Toolbar: Action to present the appearance view.
    const QString appearance = QCoreApplication::translate("SettingsView", "Appearance");
    //: Menu/Toolbar: Action to present the release notes view.
    const QString whatsNew = QCoreApplication::translate("SettingsView", "What's New");
    //: Menu/Toolbar: Action to present the about view.
    const QString about = QCoreApplication::translate("SettingsView", "About");

    // Elements of a braced list are evaluated left to right, so m_rows receives these two in the
    // order shown. The lambdas run long after makeRoot has returned and therefore hold copies of
    // the titles. m_context is a guarded pointer and reads as null once its window context is
    // destroyed.
    QList<SettingsRow *> first{
        addNavigationRow(defaultTheme, QStringLiteral("paintbrush.pointed"), [this, defaultTheme] {
            push(defaultTheme, new SettingsDefaultThemeView(m_context, m_preferences), true);
        }),
        addNavigationRow(appearance, QStringLiteral("circlebadge.2"),
                         [this, appearance] { push(appearance, new ColorSchemePicker(m_preferences)); }),
    };
    layout->addWidget(makeSettingsSection(first, QString(), root));

    // Action rows bypass addNavigationRow, so they have to be added to m_rows by hand. The row
    // mirrors the action and triggers it.
    auto *review = new SettingsRow((new ReviewButton(this))->action());
    m_rows.append(review);
    layout->addWidget(makeSettingsSection({review}, QString(), root));

    QList<SettingsRow *> third{addNavigationRow(whatsNew, QStringLiteral("rays"), [this, whatsNew] {
        auto *notes = new ReleaseNotesView(m_preferences);
        push(whatsNew, notes);
        // Dismissing the notes from within their content does the same as the back control.
        connect(notes, &ReleaseNotesView::dismissRequested, this, &SettingsView::pop);
    })};
    auto *support = new SettingsRow((new SupportButton(this))->action());
    // Added between the two navigation rows, so that rows() matches the page: What's New is at
    // index 3, support at 4 and About at 5.
    m_rows.append(support);
    third.append(support);
    // The info is captured by value, since the reference passed to makeRoot may not outlive the
    // constructor call.
    third.append(addNavigationRow(about, QStringLiteral("info.circle"),
                                  [this, about, info] { push(about, new SettingsAboutView(info)); }));
    layout->addWidget(makeSettingsSection(third, QString(), root));

    m_versionLine = new QLabel(settingsVersionLine(info), root);
    m_versionLine->setAlignment(Qt::AlignCenter);
    m_versionLine->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_versionLine);
    //: Footer of the settings: where the symbols come from.
    auto *credit = new QLabel(
        QCoreApplication::translate("SettingsView",
                                    "Symbols from Bootstrap Icons (MIT License), stickers from Pictogrammers' Material Design Icons (Pictogrammers Free License) and drawings of our own."),
        root);
    credit->setAlignment(Qt::AlignCenter);
    credit->setWordWrap(true);
    credit->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(credit);
    // Takes any spare height, keeping the sections packed at the top.
    layout->addStretch(1);
    return root;
}

} // namespace corvantis
