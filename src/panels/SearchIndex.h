#pragma once

#include "canvas/state/CanvasItem.h"

#include <QList>
#include <QString>

namespace corvantis {

// The labels of one canvas item list, prepared once for searching, so that
// each keystroke only compares. A label matches when it contains the search
// text, ignoring letter case but not accents; both sides are compared in
// their composed form, so a decomposed é finds a composed one. The text is
// used as typed (not trimmed), and an empty text matches nothing.
class SearchIndex
{
public:
    explicit SearchIndex(const QList<CanvasItem> &items = {});

    const QList<CanvasItem> &items() const { return m_items; }

    // The places in `items()` of the items whose label contains the text,
    // in canvas order. Items without a label are never found.
    QList<qsizetype> search(const QString &searchText) const;

    // The form in which labels and search texts are compared.
    static QString comparable(const QString &text);

private:
    struct Entry
    {
        qsizetype item;
        QString label;
    };

    QList<CanvasItem> m_items;
    QList<Entry> m_labels;
};

} // namespace corvantis
