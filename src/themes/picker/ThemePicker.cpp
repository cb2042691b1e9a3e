/*
 * Runs the dialog in which a theme is chosen, renamed, deleted or imported. The loader delivers
 * the lists to setThemeLists, which passes them to the model; the model's signals then rebuild the
 * tiles and refresh the Choose button, so changes go through the model and not straight to the
 * widgets. Renames, deletions and imports write to the store and afterwards reload or trim the
 * model's lists. Errors are parked in two optional fields and shown by presentAlert, one alert at
 * a time. The chosen theme leaves through the callback given to the constructor.
 */
#include "themes/picker/ThemePicker.h"

#include "canvas/state/WindowContext.h"
#include "platform/BundleInfo.h"
#include "themes/ThemeController.h"
#include "themes/picker/ChosenTheme.h"
#include "themes/picker/ThemeAlert.h"
#include "themes/picker/ThemeImporter.h"
#include "themes/picker/ThemeListLoader.h"
#include "themes/picker/ThemePickerGrid.h"
#include "themes/picker/ThemePickerItemView.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvantis {

namespace {

constexpr QSize kIdealSize(680, 620);

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

ThemePicker::ThemePicker(const std::optional<Theme> &documentTheme, ChooseAction choose, QWidget *parent)
    : QDialog(parent),
      m_documentTheme(documentTheme),
      m_choose(std::move(choose)),
      m_loader(new ThemeListLoader([this](const QList<Theme> &user, const QList<Theme> &application) {
          setThemeLists(user, application);
      }, this)),
      m_importer(new ThemeImporter(this)),
      m_grid(new ThemePickerGrid),
      m_scroll(new QScrollArea(this)),
      //: Window: Action to choose and apply the selected theme.
      m_chooseButton(new QPushButton(QCoreApplication::translate("ThemePicker", "Choose"), this)),
      //: Window: Action to dismiss the window.
      m_cancelButton(new QPushButton(QCoreApplication::translate("ThemePicker", "Cancel"), this))
{
    //: Window: Title of the window.
    setWindowTitle(QCoreApplication::translate("ThemePicker", "Choose a Theme"));
    resize(kIdealSize);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *titleBar = new QHBoxLayout;
    titleBar->setContentsMargins(12, 8, 12, 8);
    titleBar->addWidget(m_cancelButton);
    titleBar->addStretch();
    auto *title = new QLabel(windowTitle(), this);
    title->setTextFormat(Qt::PlainText);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    titleBar->addWidget(title);
    titleBar->addStretch();
    titleBar->addWidget(m_chooseButton);
    layout->addLayout(titleBar);
    layout->addWidget(divider(this));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The grid is created without a parent; the scroll area takes ownership of it here.
    m_scroll->setWidget(m_grid);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(divider(this));

    m_chooseButton->setDefault(true);
    // Without this, moving the focus to Cancel would make it the default button in place of
    // Choose.
    m_cancelButton->setAutoDefault(false);
    connect(m_chooseButton, &QPushButton::clicked, this, &ThemePicker::chooseTheme);
    connect(m_cancelButton, &QPushButton::clicked, this, &ThemePicker::cancel);
    // An empty identifier ends a rename, as it does in cancel and commitRename.
    connect(m_grid, &ThemePickerGrid::backgroundClicked, this,
            [this] { m_model.setThemeIdentifierForEditation(QString()); });
    m_grid->setDropHandler([this](const QMimeData *data) { m_importer->importUrls(data->urls()); });
    connect(m_importer, &ThemeImporter::finished, this, &ThemePicker::importFinished);
    // The model is connected before the first reload, so the lists that arrive from it build the
    // tiles.
    connect(&m_model, &ThemePickerModel::themeListsChanged, this, &ThemePicker::rebuildTiles);
    connect(&m_model, &ThemePickerModel::themeIdentifierForSelectionChanged, this, &ThemePicker::updateChooseButton);
    connect(&m_model, &ThemePickerModel::themeIdentifierForEditationChanged, this, &ThemePicker::updateChooseButton);
    updateChooseButton();
    reloadThemes();
}

QWidget *ThemePicker::grid() const
{
    return m_grid;
}

// Finds the tile by the identifier of its theme and gives null when no tile has it.
ThemePickerItemView *ThemePicker::tile(const QString &identifier) const
{
    for (ThemePickerItemView *tile : m_tiles)
        if (tile->theme().identifier() == identifier)
            return tile;
    return nullptr;
}

QStringList ThemePicker::headings() const
{
    return m_grid->headings();
}

// Counts loads that were superseded as well, since the loader reports loading until each of them
// has ended.
bool ThemePicker::isBusy() const
{
    return m_loader->isLoading() || m_importer->isImporting();
}

// Each call replaces the selection wanted after loading, even with none. As the loader reports
// only the latest load, the wish applied is the one that came with it.
void ThemePicker::reloadThemes(const std::optional<QString> &select)
{
    m_selectAfterReload = select;
    m_loader->reload();
}

void ThemePicker::setThemeLists(const QList<Theme> &userThemes, const QList<Theme> &applicationThemes)
{
    // The lists go in before the selection, so that the identifier is set against the themes just
    // loaded.
    m_model.setThemeLists(userThemes, applicationThemes);
    m_model.setThemeIdentifierForSelection(
        m_selectAfterReload ? m_selectAfterReload : (m_documentTheme ? m_documentTheme->identifier() : std::nullopt));
    // Used once: without the reset, a later list would select the same theme again.
    m_selectAfterReload.reset();
}

void ThemePicker::rebuildTiles()
{
    const auto makeTiles = [this](const QList<Theme> &themes) {
        QList<QWidget *> tiles;
        for (const Theme &theme : themes) {
            // Tiles are found, renamed and deleted by identifier, so a theme without one gets no
            // tile.
            if (!theme.identifier())
                continue;
            auto *tile = new ThemePickerItemView(theme, m_model, [this] { chooseTheme(); });
            connect(tile, &ThemePickerItemView::renameCommitted, this, &ThemePicker::commitRename);
            connect(tile, &ThemePickerItemView::deletionRequested, this, &ThemePicker::requestDeletion);
            m_tiles.append(tile);
            tiles.append(tile);
        }
        return tiles;
    };
    // Forgets the pointers before new tiles are made, so tile() finds only the current ones. The
    // widgets themselves are handed to the grid in the sections.
    m_tiles.clear();
    const bool hasUserThemes = !m_model.userThemes().isEmpty();
    QList<ThemePickerGrid::Section> sections;
    //: List: Custom themes section title.
    const QString mine = QCoreApplication::translate("ThemePicker", "My Themes");
    // Headings appear only when there are two groups to tell apart; without user themes both are
    // empty and this section has no tiles.
    sections.append({hasUserThemes ? mine : QString(), makeTiles(m_model.userThemes())});
    //: List: Application themes section title. E.g. 'Corvantis Themes'
    const QString builtIn = QCoreApplication::translate("ThemePicker", "%1 Themes").arg(appName());
    sections.append({hasUserThemes ? builtIn : QString(), makeTiles(m_model.applicationThemes())});
    m_grid->setSections(sections);
}

void ThemePicker::updateChooseButton()
{
    m_chooseButton->setEnabled(m_model.isChooseEnabled());
}

// Reached from the button, the Enter key and the tiles. The last two can come while the button is
// disabled, hence the check at the start.
void ThemePicker::chooseTheme()
{
    if (!m_model.isChooseEnabled())
        return;
    const std::optional<Theme> theme = m_model.themeForSelection();
    if (theme && m_choose)
        m_choose(*theme);
    // Runs after the callback, and also when the selection matches no theme: the dialog then
    // closes without applying one.
    accept();
}

// Works in two steps: the first call during a rename only ends the rename, the next one closes the
// dialog.
void ThemePicker::cancel()
{
    if (m_model.isRenaming()) {
        m_model.setThemeIdentifierForEditation(QString());
        return;
    }
    reject();
}

void ThemePicker::keyPressEvent(QKeyEvent *event)
{
    // Escape and Enter are taken before QDialog sees them. Its own handling of Escape would close
    // the dialog at once, even in the middle of a rename.
    switch (event->key()) {
    case Qt::Key_Escape:
        cancel();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        chooseTheme();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void ThemePicker::requestDeletion(const QString &identifier)
{
    // Set before the alert, because the Delete button carries no identifier: deletePendingTheme
    // asks the model which theme is meant.
    m_model.setThemeIdentifierForDeletion(identifier);
    presentAlert();
}

void ThemePicker::deletePendingTheme()
{
    const std::optional<Theme> theme = m_model.themeForDeletion();
    if (!theme)
        return;
    // Copied for the callback, so that the theme removed from the lists is the one that was
    // deleted, even if another deletion has been requested by then.
    const std::optional<QString> identifier = theme->identifier();
    ThemeController::shared().deleteTheme(*theme, this, [this, identifier](const std::optional<ThemeStoreError> &error) {
        if (error) {
            m_errorAlert = error;
            presentAlert();
            return;
        }
        // Only a successful deletion takes the theme out of the lists; after an error its tile
        // stays.
        m_model.removeUserTheme(identifier);
    });
}

void ThemePicker::commitRename(const QString &identifier, const QString &text)
{
    // Looked up among the user themes only, so a built-in theme is never renamed. The edit is
    // ended before the checks, so it ends for an empty name too.
    const std::optional<Theme> theme = m_model.userTheme(identifier);
    m_model.setThemeIdentifierForEditation(QString());
    // An empty name keeps the old one.
    if (!theme || text.isEmpty())
        return;
    Theme renamed = *theme;
    renamed.label = text;
    if (const std::optional<ThemeStoreError> error = ThemeController::updateTheme(renamed)) {
        m_errorAlert = error;
        presentAlert();
    }
    // Reloads after a failure as well, so the tiles show what the store holds and not the typed
    // name. The selection goes back to the document's theme.
    reloadThemes();
}

void ThemePicker::importFinished(const QList<Theme> &stored, const QStringList &refusals)
{
    if (!refusals.isEmpty()) {
        // All refusals of a batch share one alert, separated by blank lines.
        m_importErrorAlert = ThemeStoreError{refusals.join(QStringLiteral("\n\n"))};
        presentAlert();
    }
    // A batch can have both outcomes, so the themes that were stored are loaded even when others
    // were refused. The last one stored becomes the selection.
    if (!stored.isEmpty())
        reloadThemes(stored.last().identifier());
}

// Picks what to show by priority: a store error, then an import error, and the deletion question
// only when neither is waiting.
void ThemePicker::presentAlert()
{
    // A second alert is never stacked on an open one. Errors stay in their fields and are picked
    // up when the open alert finishes.
    if (m_alert)
        return;
    const bool showsError = m_errorAlert.has_value();
    const std::optional<ThemeStoreError> error = m_errorAlert ? m_errorAlert : m_importErrorAlert;
    QMessageBox *alert = nullptr;
    if (error) {
        alert = openErrorAlert(this, error->description);
    } else {
        alert = new QMessageBox(this);
        alert->setAttribute(Qt::WA_DeleteOnClose);
        alert->setTextFormat(Qt::PlainText);
        //: Alert: Title.
        alert->setText(QCoreApplication::translate("ThemePicker", "Are you sure you want to delete this theme?"));
        //: Alert: Message.
        alert->setInformativeText(
            QCoreApplication::translate("ThemePicker", "If you delete this theme, it cannot be restored."));
        //: Button: Text.
        QPushButton *remove =
            alert->addButton(QCoreApplication::translate("ThemePicker", "Delete"), QMessageBox::DestructiveRole);
        alert->addButton(QMessageBox::Cancel);
        alert->setDefaultButton(remove);
        connect(remove, &QPushButton::clicked, this, &ThemePicker::deletePendingTheme);
        // Returns at once instead of waiting for an answer, so the handler below and m_alert are
        // in place before the user can reply.
        alert->open();
    }
    // A stored error is shown once; the next Delete asks again. An error
    // that arrived while this alert was open is shown once it closes.
    connect(alert, &QDialog::finished, this, [this, error, showsError] {
        std::optional<ThemeStoreError> &stored = showsError ? m_errorAlert : m_importErrorAlert;
        // Clears the field only if it still holds the error that was shown. If "B" replaced "A"
        // while the alert for "A" was open, the texts differ, "B" stays and is shown next.
        if (error && stored && stored->description == error->description)
            stored.reset();
        // Has to be cleared before presentAlert is called again, which would otherwise return at
        // its first check.
        m_alert = nullptr;
        if (m_errorAlert || m_importErrorAlert)
            presentAlert();
    });
    m_alert = alert;
}

// Returns null for a window without a document, so callers must check the result.
QDialog *makeThemePicker(WindowContext &context, QWidget *window)
{
    DocumentModel *model = context.documentModel();
    if (!model)
        return nullptr;
    QPointer<WindowContext> target(&context);
    return new ThemePicker(model->document().theme, [target](const Theme &theme) {
        if (!target)
            return;
        // Later, from the window's context: the sheet is closing by then.
        QMetaObject::invokeMethod(target.data(), [target, theme] {
            if (target && target->documentModel())
                applyChosenTheme(*target->documentModel(), theme, ThemeController::shared());
        }, Qt::QueuedConnection);
    }, window);
}

} // namespace corvantis
