/*
 * Places the tiles by hand, without a Qt layout: setSections swaps in new widgets, then relayout
 * gives headings and tiles their rectangles. heightForWidth repeats relayout's arithmetic without
 * moving anything, so a change to one belongs in the other too. Drags are filtered by
 * ThemeImporter, and an accepted drop goes to the handler set from outside.
 */
#include "themes/picker/ThemePickerGrid.h"

#include "themes/picker/ThemeImporter.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace corvantis {

namespace {

constexpr int kPadding = 8;
constexpr int kSpacing = 8;
constexpr int kTilePadding = 8;
constexpr int kMinimumColumnWidth = 210;
constexpr double kTileAspectRatio = 1.3;

} // namespace

ThemePickerGrid::ThemePickerGrid(QWidget *parent) : QWidget(parent)
{
    setAcceptDrops(true);
}

void ThemePickerGrid::setSections(const QList<Section> &sections)
{
    // The old tiles are deleted before the new list is stored, so the caller must pass fresh
    // widgets, not ones from the previous call.
    for (const Section &section : std::as_const(m_sections))
        qDeleteAll(section.tiles);
    qDeleteAll(m_headingLabels);
    m_headingLabels.clear();
    m_sections = sections;
    for (const Section &section : std::as_const(m_sections)) {
        QLabel *heading = nullptr;
        if (!section.heading.isEmpty()) {
            heading = new QLabel(section.heading, this);
            heading->setTextFormat(Qt::PlainText);
            QFont font = heading->font();
            font.setPixelSize(17);
            font.setWeight(QFont::DemiBold);
            heading->setFont(font);
            heading->show();
        }
        // Appended even when null, so that labels and sections share an index; relayout and
        // heightForWidth rely on it.
        m_headingLabels.append(heading);
        for (QWidget *tile : section.tiles) {
            tile->setParent(this);
            tile->show();
        }
    }
    m_laidOutWidth = -1;
    // Called directly, because new sections at an unchanged width cause no resize that would lay
    // them out.
    relayout();
}

QStringList ThemePickerGrid::headings() const
{
    QStringList out;
    for (const QLabel *label : m_headingLabels)
        if (label)
            out.append(label->text());
    return out;
}

int ThemePickerGrid::columnsFor(int width) const
{
    // The spacing added to the numerator makes each column cost 218. Width 662 gives 654 / 218 = 3
    // columns, width 661 gives 2. The minimum of 1 keeps later divisions by the column count
    // valid.
    return std::max(1, (width - 2 * kPadding + kSpacing) / (kMinimumColumnWidth + kSpacing));
}

int ThemePickerGrid::heightForWidth(int width) const
{
    const int columns = columnsFor(width);
    const int columnWidth = (width - 2 * kPadding - (columns - 1) * kSpacing) / columns;
    const int cellHeight = int((columnWidth - 2 * kTilePadding) / kTileAspectRatio) + 2 * kTilePadding;
    int height = kPadding;
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        if (m_headingLabels.at(i))
            height += m_headingLabels.at(i)->sizeHint().height() + kSpacing;
        // Rounds up: 7 tiles in 3 columns take (7 + 2) / 3 = 3 rows, and an empty section takes
        // none.
        const qsizetype rows = (m_sections.at(i).tiles.size() + columns - 1) / columns;
        height += int(rows) * (cellHeight + kSpacing);
    }
    return height + kPadding;
}

void ThemePickerGrid::relayout()
{
    const int width = this->width();
    m_laidOutWidth = width;
    const int columns = columnsFor(width);
    const int columnWidth = (width - 2 * kPadding - (columns - 1) * kSpacing) / columns;
    const int tileWidth = std::max(1, columnWidth - 2 * kTilePadding);
    const int tileHeight = std::max(1, int(tileWidth / kTileAspectRatio));
    const int cellHeight = tileHeight + 2 * kTilePadding;
    int y = kPadding;
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        if (QLabel *heading = m_headingLabels.at(i)) {
            const int height = heading->sizeHint().height();
            heading->setGeometry(kPadding + kTilePadding, y, width - 2 * (kPadding + kTilePadding), height);
            y += height + kSpacing;
        }
        const QList<QWidget *> &tiles = m_sections.at(i).tiles;
        for (qsizetype t = 0; t < tiles.size(); ++t) {
            // Tiles fill row by row. At width 662 the columns are 210 wide, so index 4 lands in
            // column 1, row 1, with x = 8 + 218 + 8 = 234.
            const int column = int(t % columns);
            const int row = int(t / columns);
            const int x = kPadding + column * (columnWidth + kSpacing) + kTilePadding;
            tiles.at(t)->setGeometry(x, y + row * (cellHeight + kSpacing) + kTilePadding, tileWidth, tileHeight);
        }
        y += int((tiles.size() + columns - 1) / columns) * (cellHeight + kSpacing);
    }
    setMinimumHeight(y + kPadding);
}

void ThemePickerGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Setting the minimum height in relayout can itself cause a resize; comparing widths stops
    // that from laying out again.
    if (width() != m_laidOutWidth)
        relayout();
}

void ThemePickerGrid::mousePressEvent(QMouseEvent *event)
{
    emit backgroundClicked();
    QWidget::mousePressEvent(event);
}

void ThemePickerGrid::dragEnterEvent(QDragEnterEvent *event)
{
    if (ThemeImporter::acceptsDrop(event->mimeData()))
        event->acceptProposedAction();
}

void ThemePickerGrid::dragMoveEvent(QDragMoveEvent *event)
{
    if (ThemeImporter::acceptsDrop(event->mimeData()))
        event->acceptProposedAction();
}

void ThemePickerGrid::dropEvent(QDropEvent *event)
{
    if (!ThemeImporter::acceptsDrop(event->mimeData()) || !m_dropHandler)
        return;
    event->acceptProposedAction();
    m_dropHandler(event->mimeData());
}

} // namespace corvantis
