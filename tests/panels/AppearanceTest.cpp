/*
 * Follows a stored colour scheme text to the palette that widgets end up showing. A write to the
 * preferences reaches the ColorSchemeViewModifier, which changes the palette of the whole
 * application, and widgets take it over once events are processed. The picker works on the same
 * kind of store: its rows mark the stored text and a click writes a new one. Because the palette
 * is shared by the whole process, the fixture puts the system style back after each test.
 */
#include "panels/ColorScheme.h"
#include "panels/ColorSchemePicker.h"
#include "panels/SettingsPage.h"
#include "panels/SettingsRow.h"
#include "platform/ApplicationSettings.h"
#include "platform/BundleInfo.h"
#include "window/WindowTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using testing::TemporaryPreferences;

TEST(ColorScheme, StoredTextsMapToStyles)
{
    EXPECT_EQ(colorSchemeStyle(""), ColorSchemeStyle::system);
    EXPECT_EQ(colorSchemeStyle("light"), ColorSchemeStyle::light);
    EXPECT_EQ(colorSchemeStyle("dark"), ColorSchemeStyle::dark);
    // The match is exact, without trimming or case folding. An unknown text gives dark, and that
    // includes the word "system": the system style is stored as the empty text.
    for (const char *other : {"Light", "LIGHT", " light", "system", "x"})
        EXPECT_EQ(colorSchemeStyle(other), ColorSchemeStyle::dark) << other;
}

class AppearanceTest : public ::testing::Test
{
protected:
    // The palette outlives the test that changed it. The empty text selects the system style, so a
    // dark or light choice does not carry over into the next test.
    void TearDown() override { applyColorScheme(QString()); }

    // Widgets take the application's palette on a later turn of the event loop.
    static int windowLightness(const QWidget &widget)
    {
        QCoreApplication::processEvents();
        return widget.palette().color(QPalette::Window).lightness();
    }

    TemporaryPreferences store;
};

TEST_F(AppearanceTest, AChoiceRestylesEveryWindowAndDialogAndSystemRestoresTheStart)
{
    // Taken before the modifier exists, since this is the palette that the empty choice has to
    // bring back.
    const QPalette start = QApplication::palette();
    QMainWindow first;
    QMainWindow second;
    QDialog dialog(&first);
    // Tied to the first window alone, while the second window and the dialog are checked as well:
    // the change must reach the whole application.
    ColorSchemeViewModifier modifier(*store.preferences, &first);
    first.show();
    second.show();
    dialog.show();

    ApplicationSettings::write(ApplicationSettings::colorScheme, "dark", *store.preferences);
    // Lightness runs from 0 to 255, so 128 divides dark windows from light ones.
    for (const QWidget *widget : {(QWidget *)&first, (QWidget *)&second, (QWidget *)&dialog})
        EXPECT_LT(windowLightness(*widget), 128);
    ApplicationSettings::write(ApplicationSettings::colorScheme, "light", *store.preferences);
    for (const QWidget *widget : {(QWidget *)&first, (QWidget *)&second, (QWidget *)&dialog})
        EXPECT_GT(windowLightness(*widget), 128);
    // The capital makes this an unknown text, hence dark. The windows are light at this point, so
    // the check sees a real change.
    ApplicationSettings::write(ApplicationSettings::colorScheme, "Light", *store.preferences);
    EXPECT_LT(windowLightness(second), 128);
    ApplicationSettings::write(ApplicationSettings::colorScheme, "", *store.preferences);
    // The application's own palette changes during the write and can be read at once; the widget's
    // copy below needs a turn of the event loop first.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), start.color(QPalette::Window));
    QCoreApplication::processEvents();
    EXPECT_EQ(second.palette().color(QPalette::Text), start.color(QPalette::Text));
}

TEST_F(AppearanceTest, ANewWindowStartsInTheStoredAppearance)
{
    store.preferences->setValue("Color Scheme", plist::Value(QString("dark")));
    QMainWindow window;
    ColorSchemeViewModifier modifier(*store.preferences, &window);
    EXPECT_LT(windowLightness(window), 128);
    // A value of another type reads as the system appearance.
    store.preferences->setValue("Color Scheme", plist::Value(std::int64_t(1)));
    // Holds only where the palette at the start is a light one, as the system style brings that
    // one back.
    EXPECT_GT(windowLightness(window), 128);
}

TEST_F(AppearanceTest, PickerMarksTheStoredChoiceAndStoresATap)
{
    ColorSchemePicker picker(*store.preferences);
    // Reads the rows afresh on each call, in the order system, light, dark.
    const auto marks = [&] {
        return QList<bool>{picker.systemRow()->isChecked(), picker.lightRow()->isChecked(),
                           picker.darkRow()->isChecked()};
    };
    EXPECT_EQ(marks(), (QList<bool>{true, false, false}));
    picker.darkRow()->click();
    EXPECT_EQ(store.preferences->string("Color Scheme"), "dark");
    EXPECT_EQ(marks(), (QList<bool>{false, false, true}));
    // A choice is not a toggle: clicking the marked row again must leave it marked.
    picker.darkRow()->click();
    EXPECT_EQ(marks(), (QList<bool>{false, false, true}));
    // This text is applied as dark, yet no row is marked, because the marks go by the stored text
    // and not by the style it maps to.
    store.preferences->setValue("Color Scheme", plist::Value(QString("Light")));
    EXPECT_EQ(marks(), (QList<bool>{false, false, false}));
    picker.systemRow()->click();
    EXPECT_EQ(store.preferences->string("Color Scheme"), "");
    EXPECT_EQ(marks(), (QList<bool>{true, false, false}));
    // findChild returns a single match, so this relies on the footer being the first label found
    // in the picker.
    const QLabel *footer = picker.findChild<QLabel *>();
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->text(), "Match " + appName() + " to the system-wide appearance.");
}

QList<QFrame *> sectionGroups(const QWidget &page)
{
    // The search by object name is recursive, so it works on the picker itself and on a page that
    // wraps it.
    return page.findChildren<QFrame *>(QStringLiteral("settingsGroup"));
}

TEST_F(AppearanceTest, SectionsTakeTheBaseColourOfTheCurrentPalette)
{
    ColorSchemePicker picker(*store.preferences);
    picker.resize(440, 400);
    picker.show();
    // Light comes a second time to check the way back from dark as well.
    const std::pair<QString, QPalette> schemes[] = {{"light", lightPalette()}, {"dark", darkPalette()},
                                                    {"light", lightPalette()}};
    for (const auto &[scheme, palette] : schemes) {
        applyColorScheme(scheme);
        QCoreApplication::processEvents();
        for (QFrame *group : sectionGroups(picker)) {
            // Inside the group's top margin, clear of the rows and the corners.
            const QImage shot = group->grab().toImage();
            EXPECT_EQ(shot.pixelColor(shot.width() / 2, 1), palette.color(QPalette::Base)) << scheme.toStdString();
        }
    }
}

TEST_F(AppearanceTest, ThePageKeepsItsSectionsAtTheirNaturalHeight)
{
    SettingsPage page(QStringLiteral("Appearance"), new ColorSchemePicker(*store.preferences), true,
                      SettingsPage::Bar::full);
    page.resize(440, 600);
    page.show();
    QCoreApplication::processEvents();
    const QList<QFrame *> groups = sectionGroups(page);
    // Also keeps the loop below from passing on an empty list.
    ASSERT_EQ(groups.size(), 2);
    for (QFrame *group : groups)
        EXPECT_EQ(group->height(), group->sizeHint().height());
    for (SettingsRow *row : page.findChildren<SettingsRow *>())
        EXPECT_EQ(row->height(), row->sizeHint().height()) << row->text().toStdString();
}

} // namespace
} // namespace corvantis
