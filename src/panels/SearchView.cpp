/*
 * Runs the typed text through a SearchIndex into the model behind the list, and swaps the list for
 * a placeholder when nothing is found. A text change and a new item list from the canvas both end
 * in showResults(), which updates rows and visible page together. Selection takes a separate loop:
 * selectItem() only tells the canvas, and the highlight comes back through selectionChanged and
 * selectionDidChange(). The index must exist before showResults() runs, which both callers see to.
 */
#include "panels/SearchView.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/WindowContext.h"
#include "inspector/controls/DismissButton.h"
#include "panels/SearchResultDelegate.h"
#include "panels/SearchResultsModel.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/ScaledMetric.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace corvantis {

namespace {

constexpr int kFocusDelay = 500;
constexpr double kEmptyResultsSpacing = 18;
constexpr double kEmptySymbolSize = 34;

} // namespace

SearchView::SearchView(WindowContext &context, QWidget *parent)
    : QWidget(parent),
      m_context(&context),
      m_field(new QLineEdit(this)),
      m_results(new QStackedWidget(this)),
      m_list(new QListView(m_results)),
      m_model(new SearchResultsModel(this))
{
    // The panel fills its card from top to bottom.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *bar = new QHBoxLayout;
    const int padding = int(scaledSize(12));
    bar->setContentsMargins(padding, padding, padding, padding);
    //: Field: Placeholder.
    m_field->setPlaceholderText(QCoreApplication::translate("SearchView", "Search..."));
    // Only this field is drawn clear over the panel; other fields keep their look.
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: 1px solid palette(mid);"
                                          " border-radius: 8px; padding: 4px 6px; }"));
    bar->addWidget(m_field, 1);
    // Its Escape is scoped to the panel, so it does not clash with others in the window.
    bar->addWidget(new DismissButton(context, WindowContext::Flag::IsSearchPresented, this));
    layout->addLayout(bar);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    layout->addWidget(divider);

    m_list->setModel(m_model);
    m_list->setItemDelegate(new SearchResultDelegate(m_list));
    // The view's own selection is off because the highlight mirrors the canvas and reaches the
    // delegate through a model role.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // Lets the view measure one row for all of them, which holds as long as the delegate's
    // sizeHint() ignores the index.
    m_list->setUniformItemSizes(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The order of adding fixes the page numbers that showResults() and showsEmptyState() use: 0
    // is the list, 1 the empty state. The panel starts on page 1, as there are no rows yet.
    m_results->addWidget(m_list);
    m_results->addWidget(makeEmptyState());
    m_results->setCurrentIndex(1);
    layout->addWidget(m_results, 1);

    connect(m_field, &QLineEdit::textChanged, this, &SearchView::searchTextDidChange);
    connect(m_list, &QListView::clicked, this, &SearchView::selectItem);
    // Covers the keyboard as well as the mouse. Where one gesture emits both signals, selectItem()
    // runs twice and sets the same selection again.
    connect(m_list, &QListView::activated, this, &SearchView::selectItem);
    // Qt signals do not replay the current value on connecting, so the list
    // and the selection of the moment are left alone until they change.
    if (Canvas *canvas = context.canvas()) {
        connect(canvas, &Canvas::itemsChanged, this, &SearchView::itemsDidChange);
        connect(canvas, &Canvas::selectionChanged, this, &SearchView::selectionDidChange);
    }
    // The field is also the timer's context object, so if it is destroyed during the delay the
    // call is dropped and the captured pointer is not used.
    QTimer::singleShot(kFocusDelay, m_field, [field = m_field] { field->setFocus(Qt::OtherFocusReason); });
}

bool SearchView::showsEmptyState() const
{
    return m_results->currentIndex() == 1;
}

QWidget *SearchView::makeEmptyState()
{
    auto *state = new QWidget(m_results);
    auto *layout = new QVBoxLayout(state);
    layout->setSpacing(int(scaledSize(kEmptyResultsSpacing)));
    // Equal stretches above and below keep the symbol and text in the vertical middle.
    layout->addStretch(1);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    auto *symbol = new QLabel(state);
    const int side = int(scaledSize(kEmptySymbolSize));
    symbol->setPixmap(tintedPixmap(QStringLiteral("magnifyingglass"), QSize(side, side) * devicePixelRatioF(),
                                   secondary));
    symbol->setAlignment(Qt::AlignCenter);
    layout->addWidget(symbol);
    auto *text = new QLabel(QCoreApplication::translate("SearchView", "No Results Found"), state);
    text->setAlignment(Qt::AlignCenter);
    text->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(text);
    layout->addStretch(1);
    return state;
}

void SearchView::searchTextDidChange(const QString &text)
{
    if (!m_index) {
        // Reading the items waits until the first text change, so opening the panel costs no
        // indexing. If the context or canvas is gone, an empty index is stored instead, and every
        // search finds nothing until a new item list arrives.
        Canvas *canvas = m_context ? m_context->canvas() : nullptr;
        m_index.emplace(canvas ? canvas->items() : QList<CanvasItem>());
    }
    showResults(text);
}

void SearchView::itemsDidChange(const QList<CanvasItem> &items)
{
    // Replaces the whole index, since its stored positions only fit the list it was built from.
    // With an empty field the search that follows yields no rows.
    m_index.emplace(items);
    showResults(m_field->text());
}

void SearchView::showResults(const QString &text)
{
    const QList<qsizetype> found = m_index->search(text);
    // The positions mean nothing without their own item list, so both are handed over together. If
    // items 2 and 5 match, row 1 of the model stands for item 5.
    m_model->setResults(m_index->items(), found);
    m_results->setCurrentIndex(found.isEmpty() ? 1 : 0);
}

void SearchView::selectionDidChange(const QSet<QString> &selection)
{
    m_model->setSelection(selection);
}

void SearchView::selectItem(const QModelIndex &index)
{
    // The row is checked because an index may outlast the result set it came from, and result()
    // does no range check of its own.
    if (!index.isValid() || index.row() >= m_model->rowCount() || !m_context || !m_context->canvas())
        return;
    // The set holds one identifier, so it replaces whatever was selected before. The model is not
    // touched here.
    m_context->canvas()->setSelection({m_model->result(index.row()).proxy->topic.id()});
}

} // namespace corvantis
