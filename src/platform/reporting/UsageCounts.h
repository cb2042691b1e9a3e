#pragma once

#include <QMap>
#include <QString>

namespace corvantis::reporting {

// How often each usage event happened, kept as a protobuf UsageCounts file.
class UsageCounts
{
public:
    // A missing, oversized or damaged file gives empty counts.
    static UsageCounts load(const QString &path);
    bool save(const QString &path) const;

    void add(const QString &name);
    quint64 count(const QString &name) const;

private:
    QMap<QString, quint64> m_counts;
};

} // namespace corvantis::reporting
