/*
 * Drives the font family row and the font style row against a shared font service filled with
 * invented faces, then checks the real service against installed fonts. Each fixture test loads
 * topics, points a row at some of them, makes a choice or press, and reads back the stored face
 * names and the undo count. The shared service is process-wide: it is replaced before each fixture
 * test and cleared after it, because the closing InstalledFonts test reads the same instance and
 * expects DejaVu faces.
 */
#include "InspectorFixture.h"

#include "inspector/FontNameInspector.h"
#include "inspector/FontStyleInspector.h"
#include "inspector/controls/StateButton.h"
#include "platform/FontService.h"

#include <QLabel>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>

namespace corvantis {
namespace {

using testing::styledTopic;
using Aspect = FontStyleInspector::Aspect;

// The style name just repeats the PostScript name, so a lookup has to tell these faces apart by
// family, weight, slant and width.
FontFace face(const char *postScriptName, const char *family, int weight, int slant, int width = 100)
{
    FontFace result;
    result.postScriptName = QString::fromLatin1(postScriptName);
    result.family = QString::fromLatin1(family);
    result.styleName = result.postScriptName;
    result.weight = weight;
    result.slant = slant;
    result.width = width;
    return result;
}

// Alpha has every face; Beta lacks bold italic; Gamma has only a regular
// face; the default font is Alpha.
class FontRows : public testing::InspectorFixture
{
protected:
    void SetUp() override
    {
        // Bold faces have weight 200 against 80, and a slant of 100 or 110 stands for italic. The
        // two condensed faces differ from Alpha and Alpha-Bold only by width 87, so a lookup that
        // ignored the width could answer with the wrong one.
        FontService::setShared(std::make_shared<FontService>(
            QList<FontFace>{face("Alpha", "Alpha", 80, 0), face("Alpha-Bold", "Alpha", 200, 0),
                            face("Alpha-Italic", "Alpha", 80, 100), face("Alpha-BoldItalic", "Alpha", 200, 100),
                            face("Alpha-Cond", "Alpha", 80, 0, 87), face("Alpha-CondBold", "Alpha", 200, 0, 87),
                            face("Beta", "Beta", 80, 0), face("Beta-Bold", "Beta", 200, 0),
                            face("Beta-Oblique", "Beta", 80, 110), face("Gamma", "Gamma", 80, 0)},
            QStringLiteral("Alpha")));
    }
    void TearDown() override { FontService::setShared(nullptr); }

    // With nullopt the topic still has a style, just no font name. That is a different case from a
    // topic whose style is absent.
    Topic named(const QString &id, std::optional<QString> fontName)
    {
        Topic topic = styledTopic(id);
        topic.style->fontName = fontName;
        return topic;
    }
    QString fontOf(const QString &id) const { return style(id).fontName.value_or("<none>"); }
};

// The three mixed lists have no family for different reasons: A and C are two faces of one family,
// so a shared family is not enough; D falls back to the default regular face while A is bold; E
// names a face the service does not hold.
TEST_F(FontRows, TheFamilyIsCommonOnlyForOneFace)
{
    load({named("A", "Alpha-Bold"), named("B", "Alpha-Bold"), named("C", "Alpha"), named("D", std::nullopt),
          named("E", "Unknown-Face")});
    FontNameInspector row;
    show(row, {"A", "B"});
    EXPECT_EQ(row.selection(), "Alpha");
    EXPECT_EQ(row.valueLabel()->text(), "Alpha");
    for (const QStringList &mixed : {QStringList{"A", "C"}, QStringList{"A", "D"}, QStringList{"E"}}) {
        show(row, mixed);
        EXPECT_FALSE(row.selection().has_value()) << mixed.join(",").toStdString();
    }
}

TEST_F(FontRows, ATopicWithoutAFontShowsTheDefaultFace)
{
    // S has no style at all and D has a style without a font name. Both resolve to the default
    // face, which is also the face C names.
    Topic unstyled = styledTopic("S");
    unstyled.style.reset();
    load({named("D", std::nullopt), named("C", "Alpha"), unstyled, named("B", "Alpha-Bold")});
    FontNameInspector row;
    show(row, {"D"});
    EXPECT_EQ(row.selection(), "Alpha");
    EXPECT_EQ(row.valueLabel()->text(), "Alpha");
    show(row, {"D", "C", "S"});
    EXPECT_EQ(row.selection(), "Alpha") << "the face drawn is the same";
    show(row, {"D", "B"});
    EXPECT_FALSE(row.selection().has_value());
    EXPECT_EQ(steps(), 0);
}

// Traits are taken from each topic, not from the selection as a whole, so one choice can write
// different faces: Alpha-Bold becomes Beta-Bold while Alpha becomes Beta.
TEST_F(FontRows, AFamilyChangeKeepsEachTopicsTraitsWhereTheFamilyHasThem)
{
    load({named("Bold", "Alpha-Bold"), named("Plain", "Alpha"), named("BoldItalic", "Alpha-BoldItalic"),
          named("Italic", "Alpha-Italic"), named("None", std::nullopt)});
    FontNameInspector row;
    QSignalSpy applied(&row, &FontNameInspector::applied);
    show(row, {"Bold", "Plain", "BoldItalic", "Italic", "None"});
    row.choose("Beta");
    EXPECT_EQ(fontOf("Bold"), "Beta-Bold");
    EXPECT_EQ(fontOf("Plain"), "Beta");
    EXPECT_EQ(fontOf("BoldItalic"), "Beta-Bold") << "no bold italic face: the bold one";
    EXPECT_EQ(fontOf("Italic"), "Beta-Oblique") << "an oblique face counts as italic";
    EXPECT_EQ(fontOf("None"), "Beta");
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(applied.count(), 1);
    // A family without faces gives nothing to write, so neither an undo step nor the applied
    // signal may follow.
    row.choose("No Such Family");
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(applied.count(), 1);
    row.choose("Beta");
    EXPECT_EQ(steps(), 1) << "the faces are already there";
}

TEST_F(FontRows, APressSwitchesOnlyItsAspect)
{
    Topic underlined = named("U", "Alpha-Italic");
    underlined.style->textUnderline = true;
    Topic unknown = named("X", "Unknown-Face");
    load({underlined, named("P", "Alpha"), named("N", std::nullopt), named("C", "Alpha-Cond"), unknown});
    FontStyleInspector row;
    show(row, {"U", "P", "N", "C", "X"});
    // A button is on only if its aspect holds for the whole selection. U alone is italic and
    // underlined, so all four start off.
    for (Aspect aspect : {Aspect::bold, Aspect::italic, Aspect::underline, Aspect::strikethrough})
        EXPECT_FALSE(row.button(aspect)->isOn());
    row.press(Aspect::bold);
    EXPECT_TRUE(row.button(Aspect::bold)->isOn());
    EXPECT_EQ(fontOf("U"), "Alpha-BoldItalic");
    EXPECT_TRUE(style("U").textUnderline.value_or(false)) << "underline untouched";
    EXPECT_EQ(fontOf("P"), "Alpha-Bold");
    EXPECT_EQ(fontOf("N"), "Alpha-Bold") << "from the default face";
    EXPECT_EQ(fontOf("C"), "Alpha-CondBold") << "the width is kept";
    EXPECT_EQ(fontOf("X"), "Unknown-Face") << "an unknown face is kept";
    EXPECT_EQ(steps(), 1);

    // Strikethrough is a flag in the style rather than a property of the face, so it reaches X as
    // well and leaves the font names alone.
    row.press(Aspect::strikethrough);
    for (const char *id : {"U", "P", "N", "C", "X"})
        EXPECT_TRUE(style(id).textStrikethrough.value_or(false)) << id;
    EXPECT_EQ(fontOf("P"), "Alpha-Bold");

    // After the press the Bold button stayed on even though X could not follow. Reading the topics
    // again turns it off.
    show(row, {"U", "P", "N", "C", "X"});
    EXPECT_FALSE(row.button(Aspect::bold)->isOn()) << "the unknown face is not bold";
    EXPECT_TRUE(row.button(Aspect::strikethrough)->isOn());
}

TEST_F(FontRows, ANoFontNameTopicStaysUnwrittenWhenItsFaceAlreadyFits)
{
    load({named("N", std::nullopt)});
    FontStyleInspector row;
    show(row, {"N"});
    // A press asks for the opposite of what the button shows. Forcing it on makes the press ask
    // for not bold, which the default face already satisfies, so no font name needs storing.
    row.button(Aspect::bold)->setOn(true);
    row.press(Aspect::bold);
    EXPECT_EQ(fontOf("N"), "<none>");
    EXPECT_EQ(steps(), 0);
}

TEST(FontFamilyList, IsInCodePointOrder)
{
    const QStringList families = sortedFontFamilies();
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(families.isEmpty());
    for (qsizetype i = 1; i < families.size(); ++i)
        EXPECT_LE(families[i - 1], families[i]);
    EXPECT_EQ(families.size(), QFontDatabase::families().size()) << "nothing filtered or added";
}

// Needs the DejaVu Sans fonts installed, the condensed ones included.
TEST(InstalledFonts, ResolveDejaVuFacesByPostScriptAndFamilyName)
{
    const FontService &fonts = FontService::shared();
    const std::optional<FontFace> regular = fonts.face("DejaVu Sans");
    ASSERT_TRUE(regular.has_value());
    EXPECT_EQ(regular->postScriptName, "DejaVuSans");
    // The two flags are the wanted bold and italic state, not a change to the given face: bold
    // stays true below, where the start is already the bold face.
    const std::optional<FontFace> bold = fonts.faceWithTraits(*regular, true, false);
    ASSERT_TRUE(bold.has_value());
    EXPECT_EQ(bold->postScriptName, "DejaVuSans-Bold");
    const std::optional<FontFace> oblique = fonts.faceWithTraits(*bold, true, true);
    ASSERT_TRUE(oblique.has_value());
    EXPECT_EQ(oblique->postScriptName, "DejaVuSans-BoldOblique");
    EXPECT_TRUE(oblique->isItalic());
    const std::optional<FontFace> condensed = fonts.face("DejaVuSansCondensed");
    ASSERT_TRUE(condensed.has_value());
    // The width has to survive the change of weight; DejaVuSans-Bold would be the wrong answer
    // here.
    EXPECT_EQ(fonts.faceWithTraits(*condensed, true, false)->postScriptName, "DejaVuSansCondensed-Bold");
    EXPECT_FALSE(fonts.face(QString(5000, QChar(u'x'))).has_value());
    EXPECT_FALSE(fonts.face("Helvetica-Bold [Nowhere]").has_value());
    EXPECT_TRUE(fonts.defaultFace().has_value());
    // QFontInfo reports the font that was matched, not the one requested, so this shows that the
    // QFont really leads to the bold face.
    const QFont drawn = FontService::font(*bold);
    EXPECT_EQ(QFontInfo(drawn).styleName(), "Bold");
}

} // namespace
} // namespace corvantis
