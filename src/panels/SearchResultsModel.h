#pragma once

#include "canvas/state/CanvasItem.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace corvantis {

// The rows of the search panel: one per found canvas item, in canvas order,
// highlighted while the mirrored canvas selection holds its topic.
class SearchResultsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        // Whether the row's topic is in the mirrored selection.
        IsHighlightedRole = Qt::UserRole + 1,
        // The resource of the row's sticker, or an empty text.
        StickerPathRole,
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces every row: one per place in `items`, in the order given. The
    // item list is shared, not copied.
    void setResults(const QList<CanvasItem> &items, const QList<qsizetype> &found);
    const CanvasItem &result(int row) const { return m_items[m_found[row]]; }

    const std::optional<QSet<QString>> &selection() const { return m_selection; }
    // Absent until the canvas selection first changes; nothing is then highlighted.
    void setSelection(const QSet<QString> &selection);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<CanvasItem> m_items;
    QList<qsizetype> m_found;
    std::optional<QSet<QString>> m_selection;
};

} // namespace corvantis
