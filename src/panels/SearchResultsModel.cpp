#include "panels/SearchResultsModel.h"

#include "canvas/view/StickerLookup.h"

namespace corvantis {

void SearchResultsModel::setResults(const QList<CanvasItem> &items, const QList<qsizetype> &found)
{
    beginResetModel();
    m_items = items;
    m_found = found;
    endResetModel();
}

void SearchResultsModel::setSelection(const QSet<QString> &selection)
{
    if (m_selection == selection)
        return;
    m_selection = selection;
    if (!m_found.isEmpty())
        emit dataChanged(index(0), index(int(m_found.size()) - 1), {IsHighlightedRole});
}

int SearchResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_found.size());
}

QVariant SearchResultsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_found.size())
        return {};
    const CanvasItemProxy &proxy = *result(index.row()).proxy;
    switch (role) {
    case Qt::DisplayRole:
        return proxy.label().value_or(QString());
    case IsHighlightedRole:
        // A topic without an identifier gets a new one at every read, so no
        // selection can hold it.
        return m_selection && proxy.identifier() && m_selection->contains(*proxy.identifier());
    case StickerPathRole:
        // Only stickers: an imported picture shows no icon here.
        return proxy.hasImageName.value_or(false) ? stickerPath(proxy.imageName().value_or(QString())) : QString();
    default:
        return {};
    }
}

} // namespace corvantis
