/*
 * Puts a theme's look on a map and, in the other direction, gathers a new theme from one. Applying
 * walks from the contents to each root topic and on to its children, drawing colours from the
 * shared callback in that order, so the order of topics decides who gets which colour.
 */
#include "themes/ThemeApplication.h"

#include "model/Uuid.h"
#include "platform/BundleInfo.h"

#include <QCoreApplication>

namespace corvantis {

void applyThemeToFloatingTopic(Topic &root, const Theme &theme, const NextThemeColor &nextColor)
{
    root.style = theme.floatingTopic;
    if (!root.children)
        return;
    for (Topic &child : *root.children)
        applyThemeToChildTopic(child, theme, nextColor);
}

void applyThemeToChildTopic(Topic &child, const Theme &theme, const NextThemeColor &nextColor)
{
    child.style = theme.topic;
    if (child.branch)
        child.branch->style = theme.branch;
    // Drawn even when the child has no style or branch to take it, so each child moves the colour
    // cycle on by one step.
    const QColor color = nextColor();
    if (child.style) {
        child.style->borderColor = color;
        child.style->imageTintColor = color;
    }
    // Points into the child's current branch, so it must not be used once applyStyle has replaced
    // that branch.
    BranchStyle *branchStyle = child.branch && child.branch->style ? &*child.branch->style : nullptr;
    if (branchStyle)
        branchStyle->lineColor = color;
    if (child.style && branchStyle)
        child.applyStyle(*child.style, *branchStyle, true);
    // Re-read: applyStyle gave the child a new branch record.
    if (child.branch && child.branch->style && child.branch->style->lineWidth)
        child.setBranchLineWidth(*child.branch->style->lineWidth);
}

void applyThemeToContents(std::optional<Contents> &contents, const Theme &theme, const NextThemeColor &nextColor)
{
    if (!contents || !contents->topics)
        return;
    for (Topic &root : *contents->topics)
        applyThemeToFloatingTopic(root, theme, nextColor);
}

Theme extractTheme(const std::optional<Contents> &contents, const std::optional<Theme> &documentTheme)
{
    Theme theme(makeUuidText());
    //: Label: Default name of the extracted theme.
    theme.label = QCoreApplication::translate("Document", "New Theme");
    theme.author = appName();
    theme.version = appVersion();
    theme.backgroundColor = documentTheme ? documentTheme->backgroundColor : std::nullopt;
    if (!contents || !contents->topics || contents->topics->isEmpty())
        return theme;
    const Topic &root = contents->topics->last();
    theme.floatingTopic = root.style;
    if (!root.children) {
        // No child list means no template colours at all; an empty child list instead leaves the
        // new theme's own value as it was.
        theme.templateColors.reset();
        return theme;
    }
    for (const Topic &child : *root.children) {
        // Children without a line colour are skipped and repeated colours are kept, so the list
        // need not match the children one to one.
        if (child.branch && child.branch->style && child.branch->style->lineColor)
            theme.templateColors->append(*child.branch->style->lineColor);
    }
    if (!root.children->isEmpty()) {
        const Topic &first = root.children->first();
        theme.topic = first.style;
        theme.branch = first.branch ? first.branch->style : std::nullopt;
    }
    return theme;
}

} // namespace corvantis
