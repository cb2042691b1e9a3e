/*
 * Two widgets read the theme of the window's document and refresh themselves on documentChanged:
 * the inner one updates the preview, the section around it the title. Both ask documentTheme
 * afresh on each refresh and keep no copy of the theme. Opening the picker goes through a flag on
 * the window context, so neither widget knows the picker itself.
 */
#include "themes/picker/ThemeInspectorSectionView.h"

#include "canvas/state/WindowContext.h"
#include "inspector/controls/ElidedLabel.h"
#include "platform/widgets/Icons.h"
#include "themes/picker/ImportThemeButton.h"
#include "themes/picker/SaveThemeButton.h"
#include "themes/picker/ThemePreviewView.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantis {

namespace {

constexpr double kPreviewAspectRatio = 1.6;

// Gives nullopt alike for a window that is gone, one without a document and a document without a
// theme, so callers have a single empty case to handle.
std::optional<Theme> documentTheme(const WindowContext *context)
{
    const DocumentModel *model = context ? context->documentModel() : nullptr;
    return model ? model->document().theme : std::nullopt;
}

QToolButton *makeMenuButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(icon(QStringLiteral("ellipsis.circle")));
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    button->setPopupMode(QToolButton::InstantPopup);
    // Hides the small arrow that Qt draws on a tool button with a menu.
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    return button;
}

} // namespace

ThemeInspectorView::ThemeInspectorView(WindowContext &context, QWidget *parent)
    : QWidget(parent),
      m_context(&context),
      m_preview(new ThemePreviewView(std::nullopt, false, this)),
      //: Button: Action to present the theme picker.
      m_changeTheme(new QPushButton(QCoreApplication::translate("ThemeInspectorView", "Change Theme"), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_preview);
    layout->addWidget(m_changeTheme, 0, Qt::AlignHCenter);
    connect(m_changeTheme, &QPushButton::clicked, this, [this] {
        if (m_context) {
            // The flag is read at each click instead of being remembered here, since other code
            // sets it too: a successful save turns it on.
            const bool presented = m_context->flag(WindowContext::Flag::IsThemePickerPresented);
            m_context->setFlag(WindowContext::Flag::IsThemePickerPresented, !presented);
        }
    });
    if (DocumentModel *model = context.documentModel())
        connect(model, &DocumentModel::documentChanged, this, &ThemeInspectorView::update);
    update();
}

void ThemeInspectorView::update()
{
    const std::optional<Theme> theme = documentTheme(m_context);
    m_preview->setTheme(theme);
    m_preview->setRedacted(theme && !theme->label);
    m_preview->setVisible(theme.has_value());
}

void ThemeInspectorView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The height follows the preview's width at 1.6 to 1: a width of 320 gives 200, and 250 gives
    // 156 because the cast drops the fraction of 156.25.
    m_preview->setFixedHeight(int(m_preview->width() / kPreviewAspectRatio));
}

// The base class is built before the members, so the menu button is created in its initialiser and
// fetched back through header() afterwards. The cast has to find a QToolButton there, because the
// body uses m_menuButton without a check.
ThemeInspectorSectionView::ThemeInspectorSectionView(WindowContext &context, QWidget *parent)
    : InspectorSectionView(QString(), makeMenuButton(nullptr), parent),
      m_context(&context),
      m_menuButton(qobject_cast<QToolButton *>(header())),
      m_themeView(new ThemeInspectorView(context, this)),
      m_import(new ImportThemeButton(context, this, this)),
      m_save(new SaveThemeButton(context, this, this))
{
    // QToolButton::setMenu takes no ownership, so the menu is made a child of the button to be
    // deleted with it.
    auto *menu = new QMenu(m_menuButton);
    menu->addAction(m_import->action());
    menu->addAction(m_save->action());
    m_menuButton->setMenu(menu);
    addRow(m_themeView);
    if (DocumentModel *model = context.documentModel())
        connect(model, &DocumentModel::documentChanged, this, &ThemeInspectorSectionView::updateTitle);
    updateTitle();
}

// The label fills the placeholder: "Ocean" gives "Ocean Theme".
void ThemeInspectorSectionView::updateTitle()
{
    const std::optional<Theme> theme = documentTheme(m_context);
    //: Text: Title.
    title()->setText(QCoreApplication::translate("ThemeInspectorSectionView", "%1 Theme")
                         .arg(theme ? theme->label.value_or(QString()) : QString()));
}

} // namespace corvantis
