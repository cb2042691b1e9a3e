#include "canvas/state/ActionEntries.h"

#include "canvas/state/WindowActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace corvantis {

namespace {

const char *const kPlaceholderProperty = "corvantisPlaceholder";

// The titles of the commands that other parts of the program make, each in
// the strings table of its button type.
struct EntryTitle
{
    const char *name;
    const char *title;
};

const EntryTitle kTitles[] = {
    //: Menu/Toolbar: Action to add a sticker to the selected topics.
    {"AddStickerButton", QT_TRANSLATE_NOOP("AddStickerButton", "Sticker")},
    //: Menu/Toolbar: Action to choose an image for the selected topics.
    {"ImagePickerButton", QT_TRANSLATE_NOOP("ImagePickerButton", "Choose...")},
    //: Menu/Toolbar: Action to edit the note of the selected topic.
    {"NoteEditorButton", QT_TRANSLATE_NOOP("NoteEditorButton", "Note...")},
    //: Menu/Toolbar: Action to edit the link of the selected topic.
    {"LinkEditorButton", QT_TRANSLATE_NOOP("LinkEditorButton", "Link...")},
    //: Menu/Toolbar: Action to cut the selected topic.
    {"CutButton", QT_TRANSLATE_NOOP("CutButton", "Cut")},
    //: Menu/Toolbar: Action to copy the selected topic.
    {"CopyButton", QT_TRANSLATE_NOOP("CopyButton", "Copy")},
    //: Menu/Toolbar: Action to copy the selected topics as text.
    {"CopyTextButton", QT_TRANSLATE_NOOP("CopyTextButton", "Text")},
    //: Menu/Toolbar: Action to copy the selected topics as an image.
    {"CopyImageButton", QT_TRANSLATE_NOOP("CopyImageButton", "Image")},
    //: Menu/Toolbar: Action to paste a copied topic.
    {"PasteButton", QT_TRANSLATE_NOOP("PasteButton", "Paste")},
    //: Menu/Toolbar: Action to delete the image of the selected topics.
    {"DeleteTopicImageButton", QT_TRANSLATE_NOOP("DeleteTopicImageButton", "Delete Image")},
    //: Menu/Toolbar: Action to copy the style of the selected topic.
    {"CopyTopicStyleButton", QT_TRANSLATE_NOOP("CopyTopicStyleButton", "Copy Style")},
    //: Menu/Toolbar: Action to paste a copied style into the selected topics.
    {"PasteTopicStyleButton", QT_TRANSLATE_NOOP("PasteTopicStyleButton", "Paste Style")},
    //: Menu/Toolbar: Action to reset the style of the selected topics.
    {"ResetTopicStyleButton", QT_TRANSLATE_NOOP("ResetTopicStyleButton", "Reset Style")},
    //: Menu/Toolbar: Action to center the selected floating topic.
    {"CenterPositionButton", QT_TRANSLATE_NOOP("CenterPositionButton", "Center Position")},
    //: Menu/Toolbar: Action to resize the selected topics to their content.
    {"ResizeToFitContentButton", QT_TRANSLATE_NOOP("ResizeToFitContentButton", "Resize to Fit Content")},
    //: Menu/Toolbar: Action to align the selected topics on their left edges.
    {"AlignLeftTopicButton", QT_TRANSLATE_NOOP("AlignLeftTopicButton", "Left")},
    //: Menu/Toolbar: Action to align the selected topics on their centres.
    {"AlignCenterTopicButton", QT_TRANSLATE_NOOP("AlignCenterTopicButton", "Center")},
    //: Menu/Toolbar: Action to align the selected topics on their right edges.
    {"AlignRightTopicButton", QT_TRANSLATE_NOOP("AlignRightTopicButton", "Right")},
    //: Menu/Toolbar: Action to align the selected topics on their top edges.
    {"AlignTopTopicButton", QT_TRANSLATE_NOOP("AlignTopTopicButton", "Top")},
    //: Menu/Toolbar: Action to align the selected topics on their middles.
    {"AlignMiddleTopicButton", QT_TRANSLATE_NOOP("AlignMiddleTopicButton", "Middle")},
    //: Menu/Toolbar: Action to align the selected topics on their bottom edges.
    {"AlignBottomTopicButton", QT_TRANSLATE_NOOP("AlignBottomTopicButton", "Bottom")},
    //: Menu/Toolbar: Action to open the topic align menu.
    {"AlignMenu", QT_TRANSLATE_NOOP("AlignMenu", "Align Topics")},
    //: Menu/Toolbar: Action to open the theme picker.
    {"ThemePickerButton", QT_TRANSLATE_NOOP("ThemePickerButton", "Change Theme...")},
    //: Menu/Toolbar: Action to save the document's theme as a theme of its own.
    {"SaveThemeButton", QT_TRANSLATE_NOOP("SaveThemeButton", "Save Theme...")},
    //: Menu/Toolbar: Action to export the mindmap as plain text.
    {"TextExportButton", QT_TRANSLATE_NOOP("TextExportButton", "Text...")},
    //: Menu/Toolbar: Action to export the mindmap as OPML.
    {"OPMLExportButton", QT_TRANSLATE_NOOP("OPMLExportButton", "OPML...")},
    //: Menu/Toolbar: Action to import a mindmap from plain text.
    {"TextImportButton", QT_TRANSLATE_NOOP("TextImportButton", "Text...")},
    //: Menu/Toolbar: Action to import a mindmap from OPML.
    {"OPMLImportButton", QT_TRANSLATE_NOOP("OPMLImportButton", "OPML...")},
    //: Menu/Toolbar: Action to print the mindmap.
    {"PrintButton", QT_TRANSLATE_NOOP("PrintButton", "Print...")},
    //: Menu: Action to open the maker's web site.
    {"WebsiteButton", QT_TRANSLATE_NOOP("WebsiteButton", "Website")},
    //: Menu: Action to open the maker's social page.
    {"SocialButton", QT_TRANSLATE_NOOP("SocialButton", "Social")},
    //: Menu: Action to open the maker's newsletter page.
    {"NewsletterButton", QT_TRANSLATE_NOOP("NewsletterButton", "Newsletter")},
    //: Menu: Action to show what is new in this version.
    {"ReleaseNotesNavigationLink", QT_TRANSLATE_NOOP("ReleaseNotesNavigationLink", "What's New")},
    //: Menu: Action to write a review of the program.
    {"ReviewButton", QT_TRANSLATE_NOOP("ReviewButton", "Write a Review")},
    //: Menu: Action to open the maker's support page.
    {"SupportButton", QT_TRANSLATE_NOOP("SupportButton", "Support")},
};

QAction *placeholderNamed(const WindowActions &actions, const QString &name)
{
    for (QAction *action : actions.findChildren<QAction *>(name, Qt::FindDirectChildrenOnly)) {
        if (isPlaceholder(action))
            return action;
    }
    return nullptr;
}

} // namespace

QString entryTitle(const QString &name)
{
    if (name == QLatin1String("HelpButton"))
        //: Menu: Action to open the program's help page; %1 is the program's name.
        return QCoreApplication::translate("HelpButton", "%1 Help").arg(QCoreApplication::applicationName());
    for (const EntryTitle &entry : kTitles) {
        if (name == QLatin1String(entry.name))
            return QCoreApplication::translate(entry.name, entry.title);
    }
    return name;
}

bool isPlaceholder(const QAction *action)
{
    return action && action->property(kPlaceholderProperty).toBool();
}

QAction *actionEntry(WindowActions &actions, const QString &name)
{
    if (QAction *action = actions.action(name))
        return action;
    if (QAction *placeholder = placeholderNamed(actions, name))
        return placeholder;
    auto *placeholder = new QAction(entryTitle(name), &actions);
    placeholder->setObjectName(name);
    placeholder->setProperty(kPlaceholderProperty, true);
    placeholder->setEnabled(false);
    return placeholder;
}

QMenu *menuEntry(WindowActions &actions, const QString &name, const QString &title)
{
    if (QMenu *menu = actions.menu(name))
        return menu;
    auto *menu = new QMenu(title);
    // Goes with the registry, which outlives every menu that shows it.
    QObject::connect(&actions, &QObject::destroyed, menu, [menu] { delete menu; });
    menu->menuAction()->setProperty(kPlaceholderProperty, true);
    menu->setEnabled(false);
    actions.addMenu(name, menu);
    return menu;
}

} // namespace corvantis
