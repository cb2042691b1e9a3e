/*
 * Pairs each labelled item's position with its label in comparable form, then answers a search by
 * scanning those pairs in list order.
 */
#include "panels/SearchIndex.h"

namespace corvantis {

SearchIndex::SearchIndex(const QList<CanvasItem> &items) : m_items(items)
{
    m_labels.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        if (const std::optional<QString> &label = items[i].proxy->label())
            m_labels.append({i, comparable(*label)});
}

QList<qsizetype> SearchIndex::search(const QString &searchText) const
{
    QList<qsizetype> found;
    // QString::contains finds the empty text everywhere; here it finds nothing.
    if (searchText.isEmpty())
        return found;
    // The query needs the same preparation as the stored labels: "É" typed as a letter plus a
    // combining accent is composed, then folded to "é", and so finds "É".
    const QString text = comparable(searchText);
    for (const Entry &entry : m_labels)
        if (entry.label.contains(text))
            found.append(entry.item);
    return found;
}

QString SearchIndex::comparable(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C).toCaseFolded();
}

} // namespace corvantis
