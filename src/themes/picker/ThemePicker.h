#pragma once

#include "model/Theme.h"
#include "themes/ThemeFiles.h"
#include "themes/ThemePickerModel.h"

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class QGridLayout;
class QMessageBox;
class QPushButton;
class QScrollArea;

namespace corvantis {

class ThemeImporter;
class ThemeListLoader;
class ThemePickerGrid;
class ThemePickerItemView;
class WindowContext;

// The sheet in which the user chooses the theme of a window's document: the
// user's themes and the built-in ones as a grid of tiles. Tiles of user themes
// can be renamed and deleted; theme files dropped on the grid are imported.
// "Choose" hands the selected theme to the choose action and closes the
// sheet. The first Cancel (or Escape) ends a rename, the next one closes;
// closing from outside (reject) always closes.
class ThemePicker : public QDialog
{
    Q_OBJECT
public:
    // Receives the chosen theme after the sheet has closed.
    using ChooseAction = std::function<void(const Theme &theme)>;

    ThemePicker(const std::optional<Theme> &documentTheme, ChooseAction choose, QWidget *parent = nullptr);

    ThemePickerModel &model() { return m_model; }
    ThemeImporter *importer() const { return m_importer; }
    QWidget *grid() const;
    QPushButton *chooseButton() const { return m_chooseButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    // The tiles, user themes first.
    QList<ThemePickerItemView *> tiles() const { return m_tiles; }
    ThemePickerItemView *tile(const QString &identifier) const;
    // The section headings shown now.
    QStringList headings() const;
    // The alert shown now, if any.
    QMessageBox *alert() const { return m_alert; }
    bool isBusy() const;

    // Reads both lists again; the selection moves back to the document's
    // theme (or to `select`, when given).
    void reloadThemes(const std::optional<QString> &select = std::nullopt);
    void chooseTheme();
    void cancel();
    void requestDeletion(const QString &identifier);
    void deletePendingTheme();
    void commitRename(const QString &identifier, const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setThemeLists(const QList<Theme> &userThemes, const QList<Theme> &applicationThemes);
    void rebuildTiles();
    void updateChooseButton();
    void importFinished(const QList<Theme> &stored, const QStringList &refusals);
    // Shows the one alert: a stored error first, else the delete question.
    void presentAlert();

    std::optional<Theme> m_documentTheme;
    ChooseAction m_choose;
    ThemePickerModel m_model;
    ThemeListLoader *m_loader;
    ThemeImporter *m_importer;
    ThemePickerGrid *m_grid;
    QScrollArea *m_scroll;
    QPushButton *m_chooseButton;
    QPushButton *m_cancelButton;
    QList<ThemePickerItemView *> m_tiles;
    std::optional<QString> m_selectAfterReload;
    std::optional<ThemeStoreError> m_errorAlert;
    std::optional<ThemeStoreError> m_importErrorAlert;
    QPointer<QMessageBox> m_alert;
};

// The theme picker of a window: chosen themes are applied to the window's
// document (one undo step) from the window's own context, after the sheet
// has closed.
QDialog *makeThemePicker(WindowContext &context, QWidget *window);

} // namespace corvantis
