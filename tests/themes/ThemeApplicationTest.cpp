/*
 * Checks both directions between a theme and a document's topics: applying a theme to roots, main
 * branches and their subtrees, and extracting a theme from styled topics. Small builders make
 * roots with numbered children and a theme with three colours, so that the colour each branch
 * receives can be worked out by hand. Application takes its colours from a callback, which lets a
 * test count the calls or pass a real store. One test goes through a DocumentModel to check the
 * change signal and undo.
 */
#include "document/DocumentModel.h"
#include "themes/ThemeApplication.h"
#include "themes/ThemeController.h"
#include "themes/picker/ChosenTheme.h"

#include <gtest/gtest.h>

using namespace corvantis;

namespace {

const QColor kA(Qt::red), kB(Qt::green), kC(Qt::blue);

Topic child(const QString &id, const QString &parent)
{
    Topic topic(id);
    topic.parentIdentifier = parent;
    topic.branch = Branch{};
    return topic;
}

Topic rootWith(const QString &id, int children)
{
    Topic root(id);
    // The index is appended to the identifier: root "R1" gets children "R10" and "R11", which is
    // why the grandchild below names "R10" as its parent.
    for (int i = 0; i < children; ++i)
        root.children->append(child(id + QString::number(i), id));
    return root;
}

Theme themeABC()
{
    Theme theme(QStringLiteral("T"));
    theme.floatingTopic = TopicStyle{};
    theme.floatingTopic->fontSize = 30;
    theme.topic = TopicStyle{};
    theme.topic->fontSize = 14;
    theme.branch = BranchStyle{};
    theme.branch->lineWidth = 4;
    theme.branch->autoLineWidth = true;
    theme.templateColors = QList<QColor>{kA, kB, kC};
    return theme;
}

// Hands out the theme's colours from the first, like a fresh cycler.
NextThemeColor cyclerFor(const Theme &theme)
{
    // The returned function outlives this call, so it owns both the store and a copy of the theme.
    // Through the shared pointer, copies of the function also advance one common index.
    auto store = std::make_shared<ThemeController>();
    return [store, theme] { return store->nextColor(theme); };
}

TEST(ThemeApplication, ColoursGoToMainBranchesInRootAndChildOrder)
{
    std::optional<Contents> contents = Contents{};
    contents->topics->append(rootWith(QStringLiteral("R1"), 2));
    contents->topics->append(rootWith(QStringLiteral("R2"), 3));
    // Taken only after both roots are in the list, since a later append could move the topics and
    // leave the reference dangling.
    Topic &deep = (*(*contents->topics)[0].children)[0];
    deep.children->append(child(QStringLiteral("G"), QStringLiteral("R10")));

    const Theme theme = themeABC();
    applyThemeToContents(contents, theme, cyclerFor(theme));

    QList<QColor> colours;
    for (const Topic &root : *contents->topics) {
        EXPECT_EQ(root.style, theme.floatingTopic);
        for (const Topic &main : *root.children) {
            colours.append(*main.branch->style->lineColor);
            EXPECT_EQ(main.style->borderColor, main.branch->style->lineColor);
            EXPECT_EQ(main.style->imageTintColor, main.branch->style->lineColor);
            EXPECT_EQ(main.style->fontSize, 14);
        }
    }
    // Two and three main branches share one sequence of five colours: red and green in the first
    // root, then blue, red and green in the second. The grandchild uses up none.
    EXPECT_EQ(colours, (QList<QColor>{kA, kB, kC, kA, kB}));
    // The grandchild carries its main branch's style and a width one less.
    const Topic &grandchild = (*deep.children)[0];
    EXPECT_EQ(grandchild.style, deep.style);
    EXPECT_EQ(grandchild.branch->style->lineColor, kA);
    EXPECT_EQ(deep.branch->style->lineWidth, 4);
    EXPECT_EQ(grandchild.branch->style->lineWidth, 3);
}

TEST(ThemeApplication, MissingRecordsLeaveSubtreesAloneButTheCyclerMovesOn)
{
    struct Case
    {
        const char *name;
        bool topicStyle, branchStyle, childBranch;
    };
    // Each case takes away one of the three records, and only the first child is without a branch
    // in the last case.
    for (const Case &c : {Case{"no topic style", false, true, true}, Case{"no branch style", true, false, true},
                          Case{"child without branch", true, true, false}}) {
        SCOPED_TRACE(c.name);
        Theme theme = themeABC();
        // A width alone would still be handed down the subtree.
        theme.branch->lineWidth.reset();
        if (!c.topicStyle)
            theme.topic.reset();
        if (!c.branchStyle)
            theme.branch.reset();
        Topic root = rootWith(QStringLiteral("R"), 2);
        Topic &main = (*root.children)[0];
        if (!c.childBranch)
            main.branch.reset();
        Topic grandchild = child(QStringLiteral("G"), QStringLiteral("R0"));
        // An unusual size, so that any restyling of the grandchild would show in the comparison
        // below.
        grandchild.style->fontSize = 99;
        main.children->append(grandchild);

        int calls = 0;
        applyThemeToFloatingTopic(root, theme, [&] { ++calls; return kA; });
        // One call for each of the two children, although a record is missing: a skipped subtree
        // must not shift the colours of the branches after it.
        EXPECT_EQ(calls, 2);
        EXPECT_EQ((*main.children)[0], grandchild) << "the subtree is left as it was";
        // The child starts out with a style, so a theme without a topic style clears it rather
        // than leaving it in place.
        EXPECT_EQ(main.style.has_value(), c.topicStyle);
        if (c.childBranch)
            EXPECT_EQ(main.branch->style.has_value(), c.branchStyle);
        else
            EXPECT_FALSE(main.branch.has_value());
    }
}

TEST(ThemeApplication, RootsWithoutChildrenAndThemesWithoutStyles)
{
    Theme bare(QStringLiteral("T"));
    bare.floatingTopic.reset();
    Topic absent(QStringLiteral("A"));
    absent.children.reset();
    Topic empty(QStringLiteral("E"));
    std::optional<Contents> contents = Contents{};
    contents->topics = QList<Topic>{absent, empty};
    applyThemeToContents(contents, bare, [] { return QColor(Qt::black); });
    // These roots had a style as well; a theme without a floating topic style removes it. Neither
    // a missing nor an empty children list gets in the way.
    EXPECT_FALSE((*contents->topics)[0].style.has_value());
    EXPECT_FALSE((*contents->topics)[1].style.has_value());

    // Without template colours the store's cycler gives black and stays put.
    ThemeController store;
    Topic root = rootWith(QStringLiteral("R"), 1);
    const Theme noColours = [] { Theme t = themeABC(); t.templateColors->clear(); return t; }();
    applyThemeToFloatingTopic(root, noColours, [&] { return store.nextColor(noColours); });
    // The branch style is still applied when there are no colours; only its line colour falls back
    // to black.
    EXPECT_EQ((*root.children)[0].branch->style->lineColor, QColor(Qt::black));
    EXPECT_FALSE(store.nextColorIndex().has_value());
}

TEST(ThemeApplication, ChoosingIsOneUndoStepAndUndoRestoresTheDocument)
{
    Document document = Document::makeNew();
    Topic folded = rootWith(QStringLiteral("R"), 3);
    folded.fold = true;
    document.contents->topics->append(folded);
    DocumentModel model(document);
    // Copied before the theme is chosen, to compare the whole document after the undo, its theme
    // included.
    const Document before = model.document();
    int writes = 0;
    // Connected after the model is built, so that only changes made by choosing the theme are
    // counted.
    QObject::connect(&model, &DocumentModel::documentChanged, [&] { ++writes; });

    ThemeController store;
    const Theme theme = themeABC();
    applyChosenTheme(model, theme, store);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(model.document().theme, theme);
    // The store is new, so the third child gets the third colour.
    EXPECT_EQ((*model.document().contents->topics->at(0).children)[2].branch->style->lineColor, kC)
        << "children of a folded topic are restyled too";
    EXPECT_EQ(model.undoStack()->count(), 1);
    model.undoStack()->undo();
    EXPECT_TRUE(model.document() == before);
}

TEST(ThemeExtraction, ReadsTheLastRootAndItsFirstChild)
{
    Theme documentTheme(QStringLiteral("D"));
    documentTheme.backgroundColor = QColor(Qt::yellow);

    // No topics: the default label, empty styles and colour list.
    const Theme empty = extractTheme(Contents{}, documentTheme);
    EXPECT_EQ(empty.label, QStringLiteral("New Theme"));
    EXPECT_EQ(empty.backgroundColor, QColor(Qt::yellow));
    EXPECT_EQ(empty.topic, TopicStyle{});
    EXPECT_EQ(empty.templateColors, QList<QColor>{});

    Contents contents;
    Topic other = rootWith(QStringLiteral("O"), 1);
    // A size that differs from the last root's 40, so that reading the wrong root would show.
    other.style->fontSize = 1;
    Topic last = rootWith(QStringLiteral("L"), 3);
    last.style->fontSize = 40;
    const QList<std::optional<QColor>> lines{kA, std::nullopt, kA};
    for (int i = 0; i < 3; ++i)
        (*last.children)[i].branch->style->lineColor = lines[i];
    (*last.children)[0].style->fontSize = 12;
    // The list takes copies, so the styles have to be set before this line.
    contents.topics = QList<Topic>{other, last};
    const Theme theme = extractTheme(contents, std::nullopt);
    EXPECT_EQ(theme.floatingTopic->fontSize, 40);
    EXPECT_EQ(theme.topic->fontSize, 12);
    EXPECT_EQ(theme.branch->lineColor, kA);
    // The three line colours are red, none and red: the missing one is skipped and the repeated
    // one is kept.
    EXPECT_EQ(theme.templateColors, (QList<QColor>{kA, kA}));
    EXPECT_FALSE(theme.backgroundColor.has_value());

    // No children list: no template colours at all; an empty one: empty styles.
    contents.topics->last().children.reset();
    EXPECT_FALSE(extractTheme(contents, std::nullopt).templateColors.has_value());
    contents.topics->last().children = QList<Topic>();
    const Theme childless = extractTheme(contents, std::nullopt);
    EXPECT_EQ(childless.templateColors, QList<QColor>{});
    EXPECT_EQ(childless.topic, TopicStyle{});
    EXPECT_EQ(childless.branch, BranchStyle{});
}

} // namespace
