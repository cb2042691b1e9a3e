/*
 * Checks that the symbols compiled into the resources cover the names the views ask for, and that
 * they can be drawn. One helper lists the compiled names and two others judge a drawing by its
 * pixels, either by how many are painted or by their colour. Drawings come from icon(), which
 * follows the application palette, and from tintedPixmap(), which takes a fixed colour. The
 * palette test changes state of the whole application and puts it back at its end.
 */
#include "platform/widgets/Icons.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

// Every symbol and template-image name the views ask for.
const QStringList kViewSymbolNames = {
    "align.horizontal.center", "align.horizontal.left", "align.horizontal.right",
    "align.vertical.bottom", "align.vertical.center", "align.vertical.top",
    "arrow.uturn.backward", "arrow.uturn.backward.circle", "arrow.uturn.forward",
    "arrowshape.turn.up.forward.circle", "bold", "capsule", "character.textbox",
    "chevron.down", "chevron.right", "circlebadge.2", "doc.on.clipboard", "doc.on.doc",
    "dot.viewfinder", "ellipsis.circle", "ellipsis.rectangle", "ellipsis.rectangle.fill",
    "face.smiling", "gauge", "gear", "globe", "info.circle", "italic",
    "keyboard.chevron.compact.down", "lifepreserver", "link", "list.bullet.rectangle",
    "magnifyingglass", "minus", "oval", "paintbrush", "paintbrush.pointed", "pencil",
    "photo.on.rectangle", "plus", "plus.circle", "plus.circle.fill", "printer", "rays",
    "rectangle", "rectangle.3.offgrid", "rectangle.and.arrow.up.right.and.arrow.down.left",
    "rectangle.bottomthird.inset.filled", "rectangle.leadingthird.inset.filled",
    "rectangle.topthird.inset.filled", "rectangle.trailingthird.inset.filled", "scissors",
    "square.and.arrow.down", "square.and.arrow.up", "square.grid.2x2", "squareshape", "star",
    "strikethrough", "text.aligncenter", "text.alignleft", "text.alignright", "text.bubble",
    "text.justify", "text.justifyleft", "trash", "underline", "xmark.circle.fill",
    "AddChildTopicTemplate", "AddParentTopicTemplate", "AddRelationshipTemplate",
    "AddSiblingTopicTemplate", "DetachTopicTemplate", "BranchTypeAngularTemplate",
    "BranchTypeCurvedTemplate", "BranchTypeLinearTemplate", "BranchTypeRoundedTemplate",
    "BranchLineTypeSolidTemplate", "BranchLineTypeDashedTemplate", "BranchLineTypeDottedTemplate",
    "TopicBorderTypeSolidTemplate", "TopicBorderTypeDashedTemplate", "TopicBorderTypeDottedTemplate",
};

// Every name compiled in, whether a view uses it yet or not.
QStringList compiledSymbolNames()
{
    QStringList names;
    QDirIterator it(":/icons", {"*.svg"}, QDir::Files);
    while (it.hasNext())
        names << it.next().section('/', -1).chopped(4);
    return names;
}

int opaquePixels(const QImage &image)
{
    // Any alpha above 0 counts, so the faint pixels of antialiased edges are included as well.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

// True when the image has painted pixels and every pixel that is at least
// half opaque shows `colour`, give or take the rounding of premultiplied
// alpha at the fringes of antialiasing.
bool paintedOnlyIn(const QImage &image, const QColor &colour)
{
    // In this format the colour channels are not multiplied by alpha, so they can be compared with
    // `colour` directly.
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    int solid = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb pixel = plain.pixel(x, y);
            // Rounding grows as alpha falls. A channel of 120 at alpha 10 is held as 5 and comes
            // back as about 127, but at alpha 128 it is held as 60 and comes back as about 120,
            // within the tolerance of 3.
            if (qAlpha(pixel) < 128)
                continue;
            ++solid;
            if (qAbs(qRed(pixel) - colour.red()) > 3 || qAbs(qGreen(pixel) - colour.green()) > 3
                || qAbs(qBlue(pixel) - colour.blue()) > 3)
                return false;
        }
    }
    // An image with no pixel at least half opaque fails, so a blank drawing cannot pass for a
    // correctly coloured one.
    return solid > 0;
}

TEST(Icons, EveryNameTheViewsUseIsCompiledIn)
{
    // The check goes one way: each listed name must be compiled in, while compiled names that are
    // not in the list are allowed.
    const QStringList compiled = compiledSymbolNames();
    for (const QString &name : kViewSymbolNames)
        EXPECT_TRUE(compiled.contains(name)) << name.toStdString();
}

TEST(Icons, EveryCompiledNameDrawsAt16And32Pixels)
{
    const QStringList names = compiledSymbolNames();
    // Without this an empty resource folder would pass, since the loop would have nothing to
    // check.
    ASSERT_GE(names.size(), kViewSymbolNames.size());
    for (const QString &name : names) {
        const QIcon symbol = icon(name);
        ASSERT_FALSE(symbol.isNull()) << name.toStdString();
        for (int side : {16, 32}) {
            const QImage image = symbol.pixmap(QSize(side, side)).toImage();
            EXPECT_EQ(image.size(), QSize(side, side)) << name.toStdString();
            // The bound is low, more than 8 pixels at 16 and more than 16 at 32, so that a thin
            // symbol such as "minus" can pass while a blank one fails.
            EXPECT_GT(opaquePixels(image), side / 2) << name.toStdString() << " at " << side;
            EXPECT_GT(opaquePixels(tintedPixmap(name, QSize(side, side), Qt::red).toImage()), side / 2)
                << name.toStdString() << " tinted at " << side;
        }
    }
}

TEST(Icons, UnknownOrUnsafeNamesGiveNothing)
{
    // "trash" is a valid name, so its variants show that a name is neither trimmed nor taken with
    // its extension, and that a path leading out of the icon folder or naming it finds nothing.
    for (const QString &name : {QString(), QString("no.such.symbol"), QString("trash "),
                                QString("../themes/trash"), QString("icons/trash"), QString("trash.svg")}) {
        EXPECT_TRUE(icon(name).isNull()) << name.toStdString();
        EXPECT_TRUE(tintedPixmap(name, QSize(16, 16), Qt::black).isNull()) << name.toStdString();
    }
    // The name is valid here; the empty size alone makes the result null.
    EXPECT_TRUE(tintedPixmap("trash", QSize(0, 16), Qt::black).isNull());
}

TEST(Icons, TintingPaintsEveryOpaquePixelInTheColour)
{
    for (const QString &name : {QString("trash"), QString("AddChildTopicTemplate")}) {
        // The second colour has three different channel values, so any two channels swapped by
        // mistake would show. Pure red would hide a swap of green and blue.
        for (const QColor &colour : {QColor(Qt::red), QColor(20, 120, 220)}) {
            EXPECT_TRUE(paintedOnlyIn(tintedPixmap(name, QSize(32, 32), colour).toImage(), colour))
                << name.toStdString() << " in " << colour.name().toStdString();
        }
    }
}

TEST(Icons, IconFollowsThePaletteTextColourOfEachMode)
{
    // The palette belongs to the whole application and is kept here to be restored, as later tests
    // in the same process would otherwise draw with these colours.
    const QPalette original = QGuiApplication::palette();
    QPalette palette = original;
    // Each role gets a colour of its own, so a mode that reads the wrong one is noticed: normal
    // and disabled icons use the text colour of their group, selected ones the active highlighted
    // text.
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(200, 10, 10));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(10, 200, 10));
    palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(10, 10, 200));
    QGuiApplication::setPalette(palette);

    const QIcon symbol = icon("square.grid.2x2");
    // The pixmap is requested anew at each call but always from the same QIcon, which the last
    // check relies on.
    const auto drawing = [&](QIcon::Mode mode) { return symbol.pixmap(QSize(32, 32), mode).toImage(); };
    EXPECT_TRUE(paintedOnlyIn(drawing(QIcon::Normal), QColor(200, 10, 10)));
    EXPECT_TRUE(paintedOnlyIn(drawing(QIcon::Disabled), QColor(10, 200, 10)));
    EXPECT_TRUE(paintedOnlyIn(drawing(QIcon::Selected), QColor(10, 10, 200)));

    // A later change of appearance shows at the next paint of the same icon.
    palette.setColor(QPalette::Active, QPalette::WindowText, Qt::white);
    QGuiApplication::setPalette(palette);
    // This size and mode were drawn before in another colour, so a pixmap kept from then must not
    // be returned after the palette has changed.
    EXPECT_TRUE(paintedOnlyIn(drawing(QIcon::Normal), Qt::white));

    // The checks above are EXPECT and not ASSERT, so a failed one still lets the test reach this
    // line.
    QGuiApplication::setPalette(original);
}

} // namespace
} // namespace corvantis
