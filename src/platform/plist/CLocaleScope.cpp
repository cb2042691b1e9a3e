#include "platform/plist/CLocaleScope.h"

namespace corvantis::plist {

namespace {

// Made once and kept for the life of the process: a locale object may be in
// use by several threads at once, but must never be freed while one is.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

} // namespace

// uselocale with a null locale changes nothing, so should the C locale ever
// fail to be made the scope is harmless.
CLocaleScope::CLocaleScope()
    : m_previous(uselocale(cLocale()))
{
}

CLocaleScope::~CLocaleScope()
{
    uselocale(m_previous);
}

} // namespace corvantis::plist
