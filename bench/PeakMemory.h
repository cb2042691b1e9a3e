#pragma once

// The peak resident memory a step of a benchmark adds to what the process
// holds when the step starts.

#include <QByteArray>
#include <QFile>

#include <malloc.h>

namespace corvantis::bench {

// Resident memory in bytes, as the kernel counts it ("VmRSS" or "VmHWM").
inline qint64 residentBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

// Freed memory goes back to the system first, then the kernel's high-water
// mark restarts from the current size.
class PeakMemory
{
public:
    PeakMemory()
    {
        malloc_trim(0);
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly))
            reset.write("5");
        m_start = residentBytes("VmRSS");
    }
    double addedMegabytes() const { return double(residentBytes("VmHWM") - m_start) / (1024 * 1024); }

private:
    qint64 m_start = 0;
};

} // namespace corvantis::bench
