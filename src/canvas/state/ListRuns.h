#pragma once

#include <QList>

#include <algorithm>
#include <utility>

namespace corvantis {

// A run of a list replaced by new elements: the `replaced` elements from
// `start` on give way to `items`.
template <typename T>
struct ListRun
{
    qsizetype start = 0;
    qsizetype replaced = 0;
    QList<T> items;
};

// Replaces the `replaced` elements from `start` on by `with`.
template <typename T>
void replaceRange(QList<T> &list, qsizetype start, qsizetype replaced, const QList<T> &with)
{
    if (replaced > with.size())
        list.remove(start + with.size(), replaced - with.size());
    else if (with.size() > replaced)
        list.insert(start + replaced, with.size() - replaced, T());
    std::copy(with.cbegin(), with.cend(), list.begin() + start);
}

// Whether each run ends where the one before it starts or earlier: applied
// in turn, every start then counts in the list as it was before any run.
template <typename T>
bool runsGoBackwards(const QList<ListRun<T>> &runs)
{
    for (qsizetype i = 1; i < runs.size(); ++i) {
        if (runs.at(i).start + runs.at(i).replaced > runs.at(i - 1).start)
            return false;
    }
    return true;
}

// Replaces each run in turn: a run's start counts in the list as the runs
// before it left it. Many runs that change the length and go backwards (as a
// report of many changed topics makes them) are joined in one pass over the
// list, not one pass per run.
template <typename T>
void applyRuns(QList<T> &list, const QList<ListRun<T>> &runs)
{
    const auto resizes = std::count_if(runs.cbegin(), runs.cend(),
                                       [](const ListRun<T> &run) { return run.items.size() != run.replaced; });
    if (resizes < 2 || !runsGoBackwards(runs)) {
        for (const ListRun<T> &run : runs)
            replaceRange(list, run.start, run.replaced, run.items);
        return;
    }
    qsizetype size = list.size();
    for (const ListRun<T> &run : runs)
        size += run.items.size() - run.replaced;
    QList<T> joined;
    joined.reserve(size);
    // A list of its own gives up its elements; a shared one is copied.
    const bool own = list.isDetached();
    qsizetype at = 0;
    const auto keepUntil = [&](qsizetype end) {
        for (; at < end; ++at)
            joined.append(own ? std::move(list[at]) : list.at(at));
    };
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        keepUntil(run->start);
        joined.append(run->items);
        at = run->start + run->replaced;
    }
    keepUntil(list.size());
    list = std::move(joined);
}

} // namespace corvantis
