#include "panels/SearchResultsModel.h"

#include "canvas/view/StickerLookup.h"

namespace corvantis {

void SearchResultsModel::setResults(const QList<CanvasItem> &results)
{
    beginResetModel();
    m_results = results;
    endResetModel();
}

void SearchResultsModel::setSelection(const QSet<QString> &selection)
{
    if (m_selection == selection)
        return;
    m_selection = selection;
    if (!m_results.isEmpty())
        emit dataChanged(index(0), index(int(m_results.size()) - 1), {IsHighlightedRole});
}

int SearchResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_results.size());
}

QVariant SearchResultsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_results.size())
        return {};
    const CanvasItemProxy &proxy = m_results[index.row()].proxy;
    switch (role) {
    case Qt::DisplayRole:
        return proxy.label.value_or(QString());
    case IsHighlightedRole:
        // A topic without an identifier gets a new one at every read, so no
        // selection can hold it.
        return m_selection && proxy.identifier && m_selection->contains(*proxy.identifier);
    case StickerPathRole:
        // Only stickers: an imported picture shows no icon here.
        return proxy.hasImageName.value_or(false) ? stickerPath(proxy.imageName.value_or(QString())) : QString();
    default:
        return {};
    }
}

} // namespace corvantis
