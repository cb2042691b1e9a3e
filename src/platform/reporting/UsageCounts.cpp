/*
 * Keeps a tally for each event name and moves the tallies between memory and a protobuf file.
 * Loading fills a fresh object, adding changes only the map in memory, and saving writes the whole
 * map out again. Counts added after the last save are therefore lost when the object goes.
 */
#include "platform/reporting/UsageCounts.h"

#include "platform/SafeSave.h"
#include "platform/reporting/ReportFiles.h"
#include "reporting.pb-c.h"

#include <vector>

namespace corvantis::reporting {

namespace {
constexpr qint64 kMaxFileSize = 1024 * 1024;
}

UsageCounts UsageCounts::load(const QString &path)
{
    UsageCounts counts;
    const std::optional<QByteArray> bytes = readSmallFile(path, kMaxFileSize);
    if (!bytes)
        return counts;
    Corvantis__Reporting__UsageCounts *stored = corvantis__reporting__usage_counts__unpack(
        nullptr, size_t(bytes->size()), reinterpret_cast<const uint8_t *>(bytes->constData()));
    if (!stored)
        return counts;
    for (size_t i = 0; i < stored->n_counters; ++i) {
        const QString name = QString::fromUtf8(stored->counters[i]->name);
        // Entries that share a name are summed, so 2 and 3 under one name load as 5; entries
        // without a name are dropped.
        if (!name.isEmpty())
            counts.m_counts[name] += stored->counters[i]->count;
    }
    corvantis__reporting__usage_counts__free_unpacked(stored, nullptr);
    return counts;
}

bool UsageCounts::save(const QString &path) const
{
    // The C structs only borrow their data: each counter points into a byte array held in names,
    // and pointers refers to the elements of counters. Both vectors must therefore stay alive and
    // unchanged until the message is packed.
    std::vector<QByteArray> names;
    std::vector<Corvantis__Reporting__UsageCounts__Counter> counters;
    names.reserve(size_t(m_counts.size()));
    counters.reserve(size_t(m_counts.size()));
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
        names.push_back(it.key().toUtf8());
        Corvantis__Reporting__UsageCounts__Counter counter = CORVANTIS__REPORTING__USAGE_COUNTS__COUNTER__INIT;
        counter.name = names.back().data();
        counter.count = it.value();
        counters.push_back(counter);
    }
    std::vector<Corvantis__Reporting__UsageCounts__Counter *> pointers;
    for (auto &counter : counters)
        pointers.push_back(&counter);

    Corvantis__Reporting__UsageCounts stored = CORVANTIS__REPORTING__USAGE_COUNTS__INIT;
    stored.n_counters = pointers.size();
    stored.counters = pointers.data();
    return SafeSave::writeFile(path, packMessage(&stored.base));
}

void UsageCounts::add(const QString &name)
{
    ++m_counts[name];
}

quint64 UsageCounts::count(const QString &name) const
{
    // An unknown name reads as 0 and is not added to the map.
    return m_counts.value(name);
}

} // namespace corvantis::reporting
