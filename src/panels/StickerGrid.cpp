/*
 * Shows stickers in columns under category headings and reports the one clicked. layoutFor works
 * out every rectangle for a given width without touching the widget; setCategories and resizeEvent
 * store its result, and painting, tooltips and hit tests read the stored rectangles.
 * heightForWidth runs the same calculation for widths the widget does not have yet, so the height
 * promised to the parent layout agrees with what is drawn.
 */
#include "panels/StickerGrid.h"

#include "canvas/view/StickerLookup.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/ScaledMetric.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace corvantis {

namespace {

// Sizes before scaling. The column size is a minimum: columns widen to share the available width,
// while the row height stays at this value.
constexpr double kColumnSize = 50;
constexpr double kColumnSpacing = 30;
// Around the grid and between rows.
constexpr double kMargin = 16;
constexpr double kRowSpacing = 8;
// Above and below a section title.
constexpr double kHeaderPadding = 8;

QFont headerFont(const QFont &base)
{
    QFont font = base;
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

StickerGrid::StickerGrid(QWidget *parent) : QWidget(parent), m_tint(palette().color(QPalette::WindowText))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Makes layouts ask heightForWidth, since a narrower grid has fewer columns and needs more
    // height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMouseTracking(true);
}

void StickerGrid::setCategories(const QList<StickerCategory> &categories)
{
    m_categories = categories;
    // New contents need not change the widget's size, so no resize event can be counted on to
    // refresh the rectangles. updateGeometry then tells the parent that the height needed may
    // differ.
    const Layout layout = layoutFor(width());
    m_headers = layout.headers;
    m_cells = layout.cells;
    m_columns = layout.columns;
    updateGeometry();
    update();
}

void StickerGrid::setTint(const QColor &tint)
{
    if (tint == m_tint)
        return;
    m_tint = tint;
    update();
}

StickerGrid::Layout StickerGrid::layoutFor(int width) const
{
    Layout layout;
    const int margin = int(scaledSize(kMargin));
    const int spacing = int(scaledSize(kColumnSpacing));
    const int minimumColumn = int(scaledSize(kColumnSize));
    // Never less than one column, so a tiny or zero width still gives a valid layout.
    const int available = std::max(width - 2 * margin, minimumColumn);
    // The last column has no spacing after it, so one spacing is added before dividing. At scale 1
    // a width of 380 leaves 348 available; (348 + 30) / 80 gives 4 columns, each (348 - 90) / 4 =
    // 64 wide after rounding down.
    layout.columns = std::max(1, (available + spacing) / (minimumColumn + spacing));
    const int columnWidth = (available - (layout.columns - 1) * spacing) / layout.columns;
    const int rowHeight = minimumColumn;
    const int rowSpacing = int(scaledSize(kRowSpacing));
    const int headerPadding = int(scaledSize(kHeaderPadding));
    // Measured with the same font that paintEvent uses for the titles.
    const int headerHeight = QFontMetrics(headerFont(font())).height() + 2 * headerPadding;

    int y = margin / 2;
    for (const StickerCategory &category : m_categories) {
        layout.headers.append({category.label, QRect(margin, y, available, headerHeight)});
        y += headerHeight;
        for (qsizetype index = 0; index < category.imageNames.size(); ++index) {
            const int column = int(index % layout.columns);
            const int row = int(index / layout.columns);
            const QRect rect(margin + column * (columnWidth + spacing), y + row * (rowHeight + rowSpacing),
                             columnWidth, rowHeight);
            layout.cells.append({category.imageNames.at(index), rect});
        }
        // Rounded up: in 4 columns, 20 stickers take 5 rows and 21 take 6. An empty category takes
        // none and adds just its heading. The row spacing is also added after the last row,
        // setting it off from the next heading.
        const int rows = int((category.imageNames.size() + layout.columns - 1) / layout.columns);
        y += rows * (rowHeight + rowSpacing);
    }
    layout.height = y + margin / 2;
    return layout;
}

int StickerGrid::heightForWidth(int width) const { return layoutFor(width).height; }

QSize StickerGrid::sizeHint() const
{
    const int width = 380;
    return QSize(width, heightForWidth(width));
}

QRect StickerGrid::cellRect(const QString &assetName) const
{
    for (const Cell &cell : m_cells) {
        if (cell.name == assetName)
            return cell.rect;
    }
    return {};
}

QRect StickerGrid::headerRect(const QString &label) const
{
    for (const Header &header : m_headers) {
        if (header.label == label)
            return header.rect;
    }
    return {};
}

// The pointer refers into m_cells and is valid until the next setCategories or resize replaces
// them. Gaps between cells and headings give null.
const StickerGrid::Cell *StickerGrid::cellAt(const QPoint &point) const
{
    for (const Cell &cell : m_cells) {
        if (cell.rect.contains(point))
            return &cell;
    }
    return nullptr;
}

void StickerGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const Layout layout = layoutFor(width());
    m_headers = layout.headers;
    m_cells = layout.cells;
    m_columns = layout.columns;
}

bool StickerGrid::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // Passing the cell's rectangle lets Qt hide the tip once the mouse leaves that cell.
        if (const Cell *cell = cellAt(help->pos()))
            QToolTip::showText(help->globalPos(), StickerCatalogue::shortName(cell->name), this, cell->rect);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void StickerGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // The cell under the pointer at release is what counts; other buttons, gaps and headings go to
    // the base class.
    const Cell *cell = event->button() == Qt::LeftButton ? cellAt(event->position().toPoint()) : nullptr;
    if (!cell) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Copied: whoever takes the pick may replace the grid's contents.
    const QString name = cell->name;
    emit picked(name);
}

void StickerGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.setFont(headerFont(font()));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    for (const Header &header : std::as_const(m_headers)) {
        // Items outside the exposed area are skipped, so scrolling does not render the whole
        // catalogue.
        if (header.rect.intersects(exposed))
            painter.drawText(header.rect, Qt::AlignLeft | Qt::AlignVCenter, header.label);
    }
    const qreal ratio = devicePixelRatioF();
    const int padding = int(scaledSize(4));
    for (const Cell &cell : std::as_const(m_cells)) {
        if (!cell.rect.intersects(exposed))
            continue;
        // The image is a square fitted to the shorter side and centred: a 64 by 50 cell at scale 1
        // gives 50 - 8 = 42.
        const int side = std::min(cell.rect.width(), cell.rect.height()) - 2 * padding;
        QRect square(0, 0, side, side);
        square.moveCenter(cell.rect.center());
        QPixmap pixmap = tintedResourcePixmap(stickerPath(cell.name), square.size() * ratio, m_tint);
        pixmap.setDevicePixelRatio(ratio);
        painter.drawPixmap(square, pixmap);
    }
}

} // namespace corvantis
