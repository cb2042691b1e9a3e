#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace corvantis {

// One face of an installed font family, as fontconfig describes it. The
// PostScript name ("DejaVuSans-Bold") is what topic styles store.
struct FontFace
{
    QString postScriptName;
    QString family;
    QString foundry;
    QString styleName;
    // fontconfig's scales: weight 80 regular, 200 bold; slant 0 roman, 100
    // italic, 110 oblique; width 100 normal, 87 condensed.
    int weight = 80;
    int slant = 0;
    int width = 100;

    bool isBold() const { return weight >= 200; }
    // Oblique faces count as italic.
    bool isItalic() const { return slant != 0; }
    bool operator==(const FontFace &) const = default;
};

// Looks faces up by the names topic styles hold and finds the face of a
// family with other traits. A name is a face's PostScript name or else a
// family name, which gives the family's regular face; the family list's
// "Family [foundry]" entries resolve too. Qt's own font database knows no
// face names, hence this service.
class FontService
{
public:
    // `defaultName` names the face of the application's default font.
    FontService(QList<FontFace> faces, QString defaultName);

    // The installed faces, read once on first use.
    static const FontService &shared();
    // Replaces the shared service (tests); null restores the installed one.
    static void setShared(std::shared_ptr<const FontService> service);

    std::optional<FontFace> face(const QString &name) const;
    // The face of the same family and width with the given traits: the face
    // itself when it has them; none when the family has no such face.
    std::optional<FontFace> faceWithTraits(const FontFace &face, bool bold, bool italic) const;
    // The face the canvas draws a topic without a font name in.
    std::optional<FontFace> defaultFace() const { return face(m_defaultName); }

    // A font drawing the face.
    static QFont font(const FontFace &face);

private:
    std::optional<FontFace> regularFace(const QList<int> &candidates) const;

    QList<FontFace> m_faces;
    QString m_defaultName;
    QHash<QString, int> m_byPostScriptName;
    QHash<QString, QList<int>> m_byFamily;
};

} // namespace corvantis
