/*
 * Checks the inspector section that shows a document's theme and leads to the theme picker. Tests
 * change the theme in the document model and expect the section's title and preview to follow
 * without any further call. In the other direction, a click on the section's button is observed
 * through a flag of the window context.
 */
#include "canvas/state/Canvas.h"
#include "canvas/state/WindowContext.h"
#include "document/DocumentModel.h"
#include "inspector/controls/ElidedLabel.h"
#include "themes/picker/ImportThemeButton.h"
#include "themes/picker/SaveThemeButton.h"
#include "themes/picker/ThemeInspectorSectionView.h"
#include "themes/picker/ThemePreviewView.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace corvantis;

namespace {

using Flag = WindowContext::Flag;

// The context is given the addresses of the model and the canvas, so both are declared before it
// and outlive it.
struct Window
{
    DocumentModel model{Document::makeNew()};
    Canvas canvas;
    WindowContext context{&model, &canvas};

    // Edits a copy of the document and sets it as a whole, so the change reaches the section by
    // way of the model.
    void setTheme(const std::optional<Theme> &theme)
    {
        Document document = model.document();
        document.theme = theme;
        model.setDocument(document);
    }
};

TEST(ThemeInspectorSection, TitleAndPreviewFollowTheDocumentsTheme)
{
    Window window;
    ThemeInspectorSectionView section(window.context);
    // isVisible() is true only when all ancestors are shown too, so the checks below need the
    // section on screen.
    section.show();
    const std::optional<Theme> initial = window.model.document().theme;
    ASSERT_TRUE(initial && initial->label);
    EXPECT_EQ(section.title()->text(), *initial->label + QStringLiteral(" Theme"));
    EXPECT_TRUE(section.content()->preview()->isVisible());
    EXPECT_EQ(section.content()->preview()->theme(), initial);

    // Has an identifier but no label: the title keeps its suffix with nothing before it, and the
    // preview stays, unlike with no theme at all.
    Theme unnamed(QStringLiteral("X"));
    window.setTheme(unnamed);
    EXPECT_EQ(section.title()->text(), QStringLiteral(" Theme"));
    EXPECT_TRUE(section.content()->preview()->isVisible()) << "shown as a placeholder";

    window.setTheme(std::nullopt);
    EXPECT_EQ(section.title()->text(), QStringLiteral(" Theme"));
    EXPECT_FALSE(section.content()->preview()->isVisible());
    EXPECT_TRUE(section.content()->changeThemeButton()->isVisible());
}

TEST(ThemeInspectorSection, ChangeThemeTogglesThePickerAndTheMenuOffersImportAndSave)
{
    Window window;
    ThemeInspectorSectionView section(window.context);
    section.content()->changeThemeButton()->click();
    EXPECT_TRUE(window.context.flag(Flag::IsThemePickerPresented));
    section.content()->changeThemeButton()->click();
    EXPECT_FALSE(window.context.flag(Flag::IsThemePickerPresented));

    const QList<QAction *> entries = section.menuButton()->menu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0)->text(), QStringLiteral("Import Theme..."));
    EXPECT_TRUE(entries.at(0)->isEnabled());
    EXPECT_EQ(entries.at(1)->text(), QStringLiteral("Save Theme..."));
    EXPECT_TRUE(entries.at(1)->isEnabled());
}

} // namespace
