/*
 * Maps each built-in theme to its identifier and resource file name, and an identifier back to its
 * theme. One compile-time table feeds all the lookups: by theme it is indexed directly, by
 * identifier it is searched. A new theme therefore needs its enumerator, a higher count and a row
 * at the same position.
 */
#include "themes/ApplicationTheme.h"

namespace corvantis {

namespace {

struct Entry
{
    ApplicationTheme theme;
    // Also the source of the resource file name, so a change in spelling here changes the file
    // name that is asked for.
    const char *caseName;
    const char *identifier;
};

// Indexed by the enumeration's value.
constexpr std::array<Entry, kApplicationThemeCount> kTable{{
    {ApplicationTheme::blackboard, "blackboard", "3FAF371A-788E-4467-ADF6-1A53F9C58D12"},
    {ApplicationTheme::elegant, "elegant", "21D1F37C-69B3-4B2D-A3F0-60611F19DA4B"},
    {ApplicationTheme::fresh, "fresh", "21B4B5FA-2C27-4680-92AD-DADCCFC23FBA"},
    {ApplicationTheme::graphite, "graphite", "8A95AFCD-B8F6-4141-8FC5-C24CE438DADA"},
    {ApplicationTheme::oceania, "oceania", "AB6C29AF-E96C-4E0A-9E9C-01985D056710"},
    {ApplicationTheme::vignette, "vignette", "64E055E0-EE30-45B3-99B8-CDA9C8267092"},
    {ApplicationTheme::diagram, "diagram", "CB006932-6026-49B5-A47B-28337C9D090C"},
    {ApplicationTheme::charchoal, "charchoal", "F01216E3-E410-4CE2-88C1-51363C7CFF21"},
    {ApplicationTheme::autumn, "autumn", "FAAC35FE-9109-4A80-B643-26B0DAFFDA73"},
    {ApplicationTheme::pastel, "pastel", "FA456323-B893-4104-966E-2101DEAB58CC"},
    {ApplicationTheme::rainbow, "rainbow", "8DE74DE9-60CA-446A-A029-5D73577F9A36"},
    {ApplicationTheme::spring, "spring", "47985238-7BA2-4E04-9033-0F27B9AF7AA5"},
    {ApplicationTheme::sunset, "sunset", "E2EBA603-7843-4030-9FE1-9B9F2B1CD64A"},
    {ApplicationTheme::valentine, "valentine", "D221DDC9-9F5A-46D1-A09C-BE899D72A36E"},
    {ApplicationTheme::summer, "summer", "7394B558-EDB4-4238-A386-8E4DCBA79B16"},
    {ApplicationTheme::winter, "winter", "B76248C5-739C-4883-8FA0-4C1B0F60597E"},
    {ApplicationTheme::mars, "mars", "9277969C-F075-4805-A62B-61CFD138CCCB"},
    {ApplicationTheme::purple, "purple", "FECC5B25-D9AE-4126-8302-7A94854ED835"},
    {ApplicationTheme::forest, "forest", "29452556-06A5-4739-B870-7F2264C33102"},
    {ApplicationTheme::students, "students", "83A8D7F5-C703-40A7-ADCD-61DDCD0717ED"},
}};

// Lets entry() index without a search. A forgotten last row is caught too: it would be
// zero-filled, so its theme would be 0 (blackboard) where 19 is expected.
constexpr bool tableFollowsDeclarationOrder()
{
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (std::size_t(kTable[i].theme) != i)
            return false;
    }
    return true;
}
static_assert(tableFollowsDeclarationOrder());

const Entry &entry(ApplicationTheme theme)
{
    return kTable[std::size_t(theme)];
}

} // namespace

const std::array<ApplicationTheme, kApplicationThemeCount> &allApplicationThemes()
{
    // Built from the table on the first call and kept for the whole run, so the returned reference
    // stays valid.
    static const auto all = [] {
        std::array<ApplicationTheme, kApplicationThemeCount> themes{};
        for (std::size_t i = 0; i < kTable.size(); ++i)
            themes[i] = kTable[i].theme;
        return themes;
    }();
    return all;
}

QString rawValue(ApplicationTheme theme)
{
    return QString::fromLatin1(entry(theme).identifier);
}

std::optional<ApplicationTheme> applicationThemeFromRaw(const QString &identifier)
{
    // The match is exact: a built-in identifier in lower case finds nothing, and
    // ThemeController::ownership then counts it as a user theme.
    for (const Entry &e : kTable) {
        if (identifier == QLatin1String(e.identifier))
            return e.theme;
    }
    return std::nullopt;
}

QString resourceFileName(ApplicationTheme theme)
{
    QString name = QString::fromLatin1(entry(theme).caseName);
    // Indexing the first letter needs a non-empty case name, which every row has.
    name[0] = name[0].toUpper();
    return name;
}

} // namespace corvantis
