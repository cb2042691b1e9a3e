#pragma once

#include "canvas/state/CanvasItem.h"
#include "panels/SearchIndex.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>

class QLineEdit;
class QListView;
class QModelIndex;
class QStackedWidget;

namespace corvantis {

class SearchResultsModel;
class WindowContext;

// The find-a-topic panel of a document window: a field above the topics
// whose label contains the typed text, in canvas order, or a "No Results
// Found" state. Each change of the text searches the canvas's items again,
// and each new item list of the canvas is searched with the current text;
// nothing is searched when the panel opens. Choosing a row makes its topic
// the only selected one, without moving the canvas. Rows are highlighted
// from the first selection change after the panel opened on. The close
// control (and Escape) clears the window's search flag.
//
// The window makes a new panel each time it shows one, so every showing
// starts empty; the field takes the focus half a second after it is made.
class SearchView : public QWidget
{
    Q_OBJECT
public:
    SearchView(WindowContext &context, QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    QListView *list() const { return m_list; }
    SearchResultsModel *model() const { return m_model; }
    // True while "No Results Found" shows in place of the list.
    bool showsEmptyState() const;

private:
    void searchTextDidChange(const QString &text);
    void itemsDidChange(const QList<CanvasItem> &items);
    void selectionDidChange(const QSet<QString> &selection);
    void selectItem(const QModelIndex &index);
    void showResults(const QString &text);
    QWidget *makeEmptyState();

    QPointer<WindowContext> m_context;
    // Built from the canvas's items on the first keystroke, then from each
    // new item list.
    std::optional<SearchIndex> m_index;
    QLineEdit *m_field;
    QStackedWidget *m_results;
    QListView *m_list;
    SearchResultsModel *m_model;
};

} // namespace corvantis
