#include "themes/picker/ThemePickerItemView.h"

#include "canvas/view/CanvasColors.h"
#include "platform/widgets/ElidedLines.h"
#include "platform/widgets/Icons.h"
#include "themes/ApplicationTheme.h"
#include "themes/ThemePickerModel.h"
#include "themes/picker/ThemePreviewView.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace corvantis {

namespace {

constexpr int kSpacing = 4;
constexpr int kMaxNameLines = 5;

} // namespace

ThemePickerItemView::ThemePickerItemView(const Theme &theme, ThemePickerModel &model,
                                         std::function<void()> doubleAction, QWidget *parent)
    : QWidget(parent),
      m_theme(theme),
      m_model(&model),
      m_doubleAction(std::move(doubleAction)),
      m_preview(new ThemePreviewView(theme, false, this)),
      m_name(new QLabel(this)),
      m_field(new QLineEdit(this)),
      m_nameStack(new QStackedLayout)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSpacing);
    layout->addWidget(m_preview, 1);

    m_name->setTextFormat(Qt::PlainText);
    m_name->setText(theme.label.value_or(QString()));
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setWordWrap(true);
    m_name->setContentsMargins(4, 2, 4, 2);
    m_name->setMaximumHeight(m_name->fontMetrics().lineSpacing() * kMaxNameLines + 4);
    // The tile's width decides the lines, never one long word of the name.
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_name->installEventFilter(this);
    m_field->setAlignment(Qt::AlignCenter);
    m_nameStack->addWidget(m_name);
    m_nameStack->addWidget(m_field);
    layout->addLayout(m_nameStack);

    m_field->installEventFilter(this);
    connect(&model, &ThemePickerModel::themeIdentifierForSelectionChanged, this, &ThemePickerItemView::updateLook);
    connect(&model, &ThemePickerModel::themeIdentifierForEditationChanged, this,
            &ThemePickerItemView::editationChanged);
    updateLook();
}

bool ThemePickerItemView::isSelected() const
{
    return m_model && m_model->themeIdentifierForSelection() == m_theme.identifier();
}

bool ThemePickerItemView::isEditing() const
{
    return m_model && m_model->themeIdentifierForEditation() == m_theme.identifier();
}

bool ThemePickerItemView::isBuiltIn() const
{
    return m_theme.identifier() && applicationThemeFromRaw(*m_theme.identifier());
}

void ThemePickerItemView::select()
{
    if (m_model)
        m_model->setThemeIdentifierForSelection(m_theme.identifier());
}

void ThemePickerItemView::mousePressEvent(QMouseEvent *event)
{
    // Taken here, so that a click on a tile is not a click on the grid,
    // which would end a rename of this very tile.
    if (event->button() == Qt::LeftButton)
        select();
    event->accept();
}

void ThemePickerItemView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    select();
    if (m_doubleAction)
        m_doubleAction();
}

bool ThemePickerItemView::eventFilter(QObject *watched, QEvent *event)
{
    // A double click on the name renames a user theme and only selects a
    // built-in one; either way it is not the tile's double click.
    // The name is broken into lines here, so that a long one ends in an
    // ellipsis instead of being cut off (QLabel cannot elide).
    if (watched == m_name && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        showName();
    if (watched == m_name && event->type() == QEvent::MouseButtonDblClick) {
        select();
        if (!isBuiltIn() && m_model)
            m_model->setThemeIdentifierForEditation(m_theme.identifier());
        return true;
    }
    // Return commits the name and goes no further: the sheet's Return
    // would choose.
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit renameCommitted(m_theme.identifier().value_or(QString()), m_field->text());
            m_field->clearFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ThemePickerItemView::contextMenuEvent(QContextMenuEvent *event)
{
    if (isBuiltIn() || !m_model)
        return;
    // A reload may replace the tile while the menu is open: the menu is not
    // its child, and nothing of the tile is used once it is gone.
    QPointer<ThemePickerItemView> alive(this);
    QMenu menu;
    //: Menu/Toolbar: Action to rename the selected theme.
    QAction *rename = menu.addAction(icon(QStringLiteral("pencil")),
                                     QCoreApplication::translate("ThemePicker", "Rename"));
    //: Menu/Toolbar: Action to delete the selected theme.
    QAction *remove = menu.addAction(icon(QStringLiteral("trash")),
                                     QCoreApplication::translate("ThemePicker", "Delete"));
    QAction *picked = menu.exec(event->globalPos());
    if (!alive)
        return;
    if (picked == rename && m_model)
        m_model->setThemeIdentifierForEditation(m_theme.identifier());
    else if (picked == remove)
        emit deletionRequested(m_theme.identifier().value_or(QString()));
}

void ThemePickerItemView::editationChanged()
{
    const std::optional<QString> &editation = m_model ? m_model->themeIdentifierForEditation() : std::nullopt;
    if (editation && !editation->isEmpty()) {
        m_field->setText(m_theme.label.value_or(QString()));
        if (isEditing()) {
            QPointer<QLineEdit> field(m_field);
            QTimer::singleShot(0, m_field, [field] {
                if (field) {
                    field->setFocus();
                    field->selectAll();
                }
            });
        }
    }
    updateLook();
}

void ThemePickerItemView::showName()
{
    const QString shown = elidedLines(m_theme.label.value_or(QString()), m_name->font(),
                                      m_name->contentsRect().width(), kMaxNameLines);
    if (shown != m_name->text())
        m_name->setText(shown);
}

void ThemePickerItemView::updateLook()
{
    const bool selected = isSelected();
    const bool editing = isEditing();
    m_preview->setSelected(selected);
    m_nameStack->setCurrentWidget(editing ? static_cast<QWidget *>(m_field) : m_name);
    m_field->setEnabled(editing);
    if (selected && !editing) {
        m_name->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; border-radius: 4px; }")
                                  .arg(accentColor().name()));
    } else {
        m_name->setStyleSheet(QString());
    }
}

} // namespace corvantis
