/*
 * Makes identifier text through one replaceable function shared by the whole program.
 */
#include "model/Uuid.h"

#include <QUuid>

#include <utility>

namespace corvantis {

namespace {

QString randomUuidText() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

std::function<QString()> &generator()
{
    static std::function<QString()> current = randomUuidText;
    return current;
}

} // namespace

QString makeUuidText() { return generator()(); }

ScopedUuidGenerator::ScopedUuidGenerator(std::function<QString()> replacement)
    : m_previous(std::exchange(generator(), std::move(replacement)))
{
}

// Overrides must end in reverse order of creation, or an older one's restore would displace a
// newer one still alive.
ScopedUuidGenerator::~ScopedUuidGenerator() { generator() = std::move(m_previous); }

} // namespace corvantis
