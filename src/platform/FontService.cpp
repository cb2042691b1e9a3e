/*
 * Finds font faces by name and style among those fontconfig reports. The installed faces are read
 * into plain values, and the constructor indexes them by PostScript name and by case-folded
 * family; lookups then work on these lists without asking fontconfig again. Where several faces of
 * a family qualify, a score decides and the lowest wins. The shared instance is the one given to
 * setShared, or else a list of the installed fonts built on first use.
 */
#include "platform/FontService.h"

#include <QGuiApplication>
#include <QRegularExpression>

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <limits>

namespace corvantis {

namespace {

// Reads the first value of the property. The text belongs to the pattern, so it is copied into a
// QString before the caller destroys the pattern.
QString patternString(FcPattern *pattern, const char *object)
{
    FcChar8 *value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(value));
}

int patternInteger(FcPattern *pattern, const char *object, int fallback)
{
    int value = fallback;
    // A value that is no number also gives the fallback, such as the weight range of a variable
    // font.
    return FcPatternGetInteger(pattern, object, 0, &value) == FcResultMatch ? value : fallback;
}

QList<FontFace> installedFaces()
{
    QList<FontFace> faces;
    FcPattern *pattern = FcPatternCreate();
    // The empty pattern matches all fonts, and the object set says which properties the results
    // carry. A property read below but not listed here would come back as missing.
    FcObjectSet *objects = FcObjectSetBuild(FC_POSTSCRIPT_NAME, FC_FAMILY, FC_FOUNDRY, FC_STYLE, FC_WEIGHT, FC_SLANT,
                                            FC_WIDTH, nullptr);
    if (FcFontSet *set = FcFontList(nullptr, pattern, objects)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern *font = set->fonts[i];
            FontFace face;
            face.postScriptName = patternString(font, FC_POSTSCRIPT_NAME);
            face.family = patternString(font, FC_FAMILY);
            // Both names serve as lookup keys in the service, so a face lacking either is left
            // out.
            if (face.postScriptName.isEmpty() || face.family.isEmpty())
                continue;
            face.foundry = patternString(font, FC_FOUNDRY);
            face.styleName = patternString(font, FC_STYLE);
            face.weight = patternInteger(font, FC_WEIGHT, FC_WEIGHT_REGULAR);
            face.slant = patternInteger(font, FC_SLANT, FC_SLANT_ROMAN);
            face.width = patternInteger(font, FC_WIDTH, FC_WIDTH_NORMAL);
            faces.append(face);
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return faces;
}

// The PostScript name of the face fontconfig picks for the family (which may
// be an alias such as "Sans Serif").
QString matchedPostScriptName(const QString &family)
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    // fontconfig expects both substitutions before FcFontMatch: the first applies the
    // configuration's rules, including aliases, and the second fills in unset properties.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    QString name;
    if (FcPattern *match = FcFontMatch(nullptr, pattern, &result)) {
        name = patternString(match, FC_POSTSCRIPT_NAME);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return name;
}

std::shared_ptr<const FontService> &sharedService()
{
    static std::shared_ptr<const FontService> service;
    return service;
}

} // namespace

FontService::FontService(QList<FontFace> faces, QString defaultName)
    : m_faces(std::move(faces)), m_defaultName(std::move(defaultName))
{
    // The indexes store positions in m_faces, so its order must not change afterwards. If two
    // faces share a PostScript name, the later one is found by it, but both stay in the family
    // list.
    for (int i = 0; i < m_faces.size(); ++i) {
        m_byPostScriptName.insert(m_faces[i].postScriptName, i);
        m_byFamily[m_faces[i].family.toCaseFolded()].append(i);
    }
}

const FontService &FontService::shared()
{
    // A reference taken from a replacement lives only as long as that service is owned, so a later
    // setShared can end it.
    if (const std::shared_ptr<const FontService> &service = sharedService())
        return *service;
    // The default name is settled at the first call that gets here: without an application object
    // it comes from "sans-serif" and stays so.
    static const FontService installed(
        installedFaces(),
        matchedPostScriptName(qGuiApp ? QGuiApplication::font().family() : QStringLiteral("sans-serif")));
    return installed;
}

void FontService::setShared(std::shared_ptr<const FontService> service)
{
    // A null pointer brings back the installed fonts.
    sharedService() = std::move(service);
}

std::optional<FontFace> FontService::face(const QString &name) const
{
    if (name.isEmpty())
        return std::nullopt;
    // An exact, case-sensitive PostScript name goes before a family name, which ignores case.
    if (const auto found = m_byPostScriptName.constFind(name); found != m_byPostScriptName.cend())
        return m_faces[*found];
    if (const auto family = m_byFamily.constFind(name.toCaseFolded()); family != m_byFamily.cend())
        return regularFace(*family);
    // Qt lists a family offered by several foundries as "Family [foundry]".
    static const QRegularExpression withFoundry(QStringLiteral("^(.+) \\[(.+)\\]$"));
    // The first group is greedy, so "A [B] [C]" splits into family "A [B]" and foundry "C".
    const QRegularExpressionMatch match = withFoundry.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    QList<int> candidates;
    for (int index : m_byFamily.value(match.captured(1).toCaseFolded())) {
        if (m_faces[index].foundry.compare(match.captured(2), Qt::CaseInsensitive) == 0)
            candidates.append(index);
    }
    // With no face of that foundry the list is empty and the result is absent.
    return regularFace(candidates);
}

std::optional<FontFace> FontService::regularFace(const QList<int> &candidates) const
{
    // Upright first, then the normal width, then the weight nearest regular.
    std::optional<FontFace> best;
    long bestScore = std::numeric_limits<long>::max();
    for (int index : candidates) {
        const FontFace &face = m_faces[index];
        // The factors keep the three criteria from overlapping: an upright bold of normal width
        // scores 120, an upright regular of width 75 scores 25000, and an italic regular 1000000.
        const long score = (face.isItalic() ? 1000000L : 0) + 1000L * std::abs(face.width - FC_WIDTH_NORMAL) +
                           std::abs(face.weight - FC_WEIGHT_REGULAR);
        // The strict comparison keeps the earlier face on a tie.
        if (score < bestScore) {
            bestScore = score;
            best = face;
        }
    }
    return best;
}

std::optional<FontFace> FontService::faceWithTraits(const FontFace &face, bool bold, bool italic) const
{
    // A face that already has both traits is returned as it is, keeping its exact weight.
    if (face.isBold() == bold && face.isItalic() == italic)
        return face;
    std::optional<FontFace> best;
    long bestScore = std::numeric_limits<long>::max();
    const int wantedWeight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    for (int index : m_byFamily.value(face.family.toCaseFolded())) {
        const FontFace &candidate = m_faces[index];
        // Width, foundry and both traits must match exactly; if no face qualifies the result is
        // absent, not a near match.
        if (candidate.width != face.width || candidate.foundry != face.foundry || candidate.isBold() != bold ||
            candidate.isItalic() != italic)
            continue;
        // A true italic before an oblique one.
        const long score = 10L * std::abs(candidate.weight - wantedWeight) + (candidate.slant == FC_SLANT_OBLIQUE);
        // The oblique point only breaks ties in weight: for bold, an oblique of weight 200 scores
        // 1 and an italic of 205 scores 50.
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

QFont FontService::font(const FontFace &face)
{
    QFont font;
    font.setFamily(face.family);
    // The style name selects the face within the family, so weight and slant are not set
    // separately.
    font.setStyleName(face.styleName);
    return font;
}

} // namespace corvantis
