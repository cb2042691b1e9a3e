#pragma once

#include <locale.h>

namespace corvantis::plist {

// Switches the calling thread, and only it, to the C locale for as long as
// the scope lives. libplist reads reals with strtod, so in a locale whose
// decimal separator is a comma "2.5" would read as 2; other threads and the
// process locale are left alone.
class CLocaleScope
{
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

private:
    locale_t m_previous;
};

} // namespace corvantis::plist
