#pragma once

#include <QString>

#include <functional>

namespace corvantis {

// A fresh identifier: the 36-character upper-case text of a random UUID
// (groups of 8, 4, 4, 4 and 12 hexadecimal digits joined by hyphens).
QString makeUuidText();

// Replaces the generator behind makeUuidText while the object lives, so tests
// get predictable identifiers. Overrides nest; the previous one comes back on
// destruction.
class ScopedUuidGenerator
{
public:
    explicit ScopedUuidGenerator(std::function<QString()> generator);
    ~ScopedUuidGenerator();
    ScopedUuidGenerator(const ScopedUuidGenerator &) = delete;
    ScopedUuidGenerator &operator=(const ScopedUuidGenerator &) = delete;

private:
    std::function<QString()> m_previous;
};

} // namespace corvantis
