// Decodes any bytes as a theme file, as importing one does. A theme that
// decodes and passes the import checks must store, unless its stored form
// is over the theme file cap, and what is stored must decode again.

#include "platform/plist/Plist.h"
#include "themes/ThemeFiles.h"
#include "themes/ThemeImport.h"

#include <cstdint>
#include <cstdlib>

using namespace corvantis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<Theme> theme = decodeThemeFile(bytes);
    if (!theme || themeImportProblem(*theme))
        return 0;
    plist::EncodeError error;
    const std::optional<QByteArray> stored = plist::write(theme->toPlist(), plist::Format::Xml, &error);
    if (!stored)
        std::abort();
    if (stored->size() <= kMaxThemeFileSize && !decodeThemeFile(*stored))
        std::abort();
    return 0;
}
