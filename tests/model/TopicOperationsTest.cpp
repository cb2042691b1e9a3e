/*
 * Exercises the operations that change a topic tree in place: applying styles, setting branch
 * widths, mirroring positions and renewing identifiers. The helpers build small trees from the
 * leaves upwards, and the tests then call one operation on the root or on a subtree and inspect
 * the levels below. Several tests keep an untouched copy of the tree to show what must not change.
 * Topics are values that share data when copied, so the tests also check that an edit leaves
 * earlier copies alone and that branches shared by siblings stay shared. The last test covers the
 * depth at which the walks stop.
 */
#include "model/Topic.h"

#include "model/Uuid.h"
#include "platform/plist/Plist.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace corvantis;

namespace {

// Sets only the upward link. The caller still has to append the child to the parent, and since
// appending stores a copy, the child must be complete by then.
Topic childOf(const Topic &parent, const QString &identifier)
{
    Topic child(identifier);
    child.parentIdentifier = parent.identifier;
    return child;
}

// Passing nullopt gives a style that is present with its flag absent, which differs from a branch
// without a style.
Branch branchWith(std::optional<bool> autoLineWidth)
{
    Branch branch;
    branch.style->autoLineWidth = autoLineWidth;
    return branch;
}

// R (no branch) > A > B > C > D, every child with a branch style.
Topic chain(std::optional<bool> autoLineWidth)
{
    // Built from the bottom because appending copies: D goes into C, C into B, and B into A, each
    // with its children already in place.
    Topic d("D");
    d.parentIdentifier = "C";
    d.branch = branchWith(autoLineWidth);
    Topic topic = d;
    for (const char *name : {"C", "B", "A"}) {
        Topic parent(name);
        parent.branch = branchWith(autoLineWidth);
        topic.parentIdentifier = parent.identifier;
        parent.children->append(topic);
        topic = parent;
    }
    // The root is left without a branch so that tests can see whether an operation wrongly creates
    // one.
    Topic root("R");
    topic.parentIdentifier = "R";
    root.children->append(topic);
    return root;
}

// The branch widths of the topics below the root, level by level.
QList<std::optional<double>> widthsBelow(const Topic &root)
{
    // Follows first children only and dereferences branch and style at each step, so the topics on
    // that path must have both. The starting topic's own width is not included.
    QList<std::optional<double>> widths;
    const Topic *topic = &root;
    while (topic->hasChildren()) {
        topic = &topic->children->first();
        widths.append(topic->branch->style->lineWidth);
    }
    return widths;
}

TopicStyle styleWithFontSize(double size)
{
    TopicStyle style;
    style.fontSize = size;
    return style;
}

// R > A > A1, and R > B; the children carry old styles and branches.
Topic styledTree()
{
    Topic root("R");
    // The old values sit partly in fields that the new styles leave unset, such as the font name
    // and the line colour, so anything merged instead of replaced would remain visible.
    root.style->fontName = "Old";
    Topic a = childOf(root, "A");
    a.style->textUnderline = true;
    a.branch = Branch{};
    a.branch->style->lineColor = QColor(Qt::red);
    Topic a1 = childOf(a, "A1");
    a1.branch = Branch{};
    a1.branch->style->lineWidth = 7;
    a.children->append(a1);
    root.children->append(a);
    root.children->append(childOf(root, "B"));
    return root;
}

TEST(TopicOperations, ApplyStyleRecursivelyReplacesStylesAndChildBranches)
{
    Topic root = styledTree();
    BranchStyle branchStyle;
    branchStyle.lineWidth = 2;
    root.applyStyle(styleWithFontSize(9), branchStyle, true);

    EXPECT_EQ(root.style, styleWithFontSize(9));
    // The starting topic had no branch and gets none, whereas B, which had none either, receives
    // one because it lies below the start.
    EXPECT_FALSE(root.branch.has_value());
    const Topic &a = root.children->at(0);
    EXPECT_EQ(a.style, styleWithFontSize(9));
    EXPECT_EQ(a.branch, Branch{branchStyle});
    // The red colour is gone although the new style sets just a width: the branch style is
    // replaced as a whole, not field by field.
    EXPECT_FALSE(a.branch->style->lineColor.has_value());
    EXPECT_EQ(a.children->at(0).branch, Branch{branchStyle});
    EXPECT_EQ(root.children->at(1).branch, Branch{branchStyle});
}

TEST(TopicOperations, ApplyStyleWithoutBranchStyleLeavesBranches)
{
    const Topic before = styledTree();
    Topic root = before;
    // No branch style means "leave branches as they are", so A and A1 keep their old ones and B
    // still has none.
    root.applyStyle(styleWithFontSize(9), std::nullopt, true);
    EXPECT_EQ(root.children->at(0).style, styleWithFontSize(9));
    EXPECT_EQ(root.children->at(0).children->at(0).style, styleWithFontSize(9));
    EXPECT_EQ(root.children->at(0).branch, before.children->at(0).branch);
    EXPECT_EQ(root.children->at(0).children->at(0).branch, before.children->at(0).children->at(0).branch);
    EXPECT_FALSE(root.children->at(1).branch.has_value());
}

TEST(TopicOperations, ApplyStyleNotRecursiveChangesOnlyTheTopic)
{
    const Topic before = styledTree();
    Topic a = before.children->at(0);
    // An empty branch style is not the same as none: it replaces A's red line style with one that
    // has no fields set.
    a.applyStyle(styleWithFontSize(9), BranchStyle{}, false);
    EXPECT_EQ(a.style, styleWithFontSize(9));
    EXPECT_EQ(a.branch, Branch{BranchStyle{}});
    EXPECT_EQ(a.children, before.children->at(0).children);
}

TEST(TopicOperations, BranchLineWidthThinsOutOnlyAlongAutomaticBranches)
{
    Topic automatic = chain(true);
    automatic.setBranchLineWidth(4);
    EXPECT_FALSE(automatic.branch.has_value());
    // The root has no branch and hands 4 down unchanged. A takes 4, and each automatic branch
    // passes on one less: B 3, C 2, D 1.
    EXPECT_EQ(widthsBelow(automatic), (QList<std::optional<double>>{4, 3, 2, 1}));

    // An absent flag behaves like false: the width reaches all four levels undiminished.
    for (const std::optional<bool> flag : {std::optional<bool>(false), std::optional<bool>()}) {
        Topic manual = chain(flag);
        manual.setBranchLineWidth(4);
        EXPECT_EQ(widthsBelow(manual), (QList<std::optional<double>>{4, 4, 4, 4}));
    }
}

TEST(TopicOperations, BranchLineWidthIsExactOnTheTopicAndAtLeastOneBelow)
{
    Topic a = chain(true).children->at(0);
    a.setBranchLineWidth(0.5);
    EXPECT_EQ(a.branch->style->lineWidth, 0.5);
    // The lower limit of 1 applies below the starting topic only. A keeps 0.5, B would get -0.5
    // and is raised to 1, and C and D would get 0 and are raised as well.
    EXPECT_EQ(widthsBelow(a), (QList<std::optional<double>>{1, 1, 1}));

    // A branch without a style gets no width, but its children still do.
    a.branch->style.reset();
    // With its style gone, A has no automatic flag, so 3 reaches B without a reduction; B and C
    // are still automatic, giving 2 and 1.
    a.setBranchLineWidth(3);
    EXPECT_EQ(a.branch, Branch{std::nullopt});
    EXPECT_EQ(widthsBelow(a), (QList<std::optional<double>>{3, 2, 1}));
}

TEST(TopicOperations, BranchWidthsKeepSharedBranchesShared)
{
    Topic root("R");
    // A and B receive this same shared object rather than equal copies, which is what the sharing
    // checks below depend on.
    const SharedOptional<Branch> shared = branchWith(true);
    for (const char *name : {"A", "B", "C"}) {
        Topic child = childOf(root, name);
        child.branch = shared;
        root.children->append(child);
    }
    (*root.children)[2].branch = branchWith(true);
    // C now holds an equal but separately built branch, so equality and sharing can be told apart.
    // The copy also holds on to the old branches, so the edits have to detach from them.
    const Topic before = root;

    root.setBranchLineWidth(5);
    root.setAutoLineWidth(false);
    const QList<Topic> &children = *root.children;
    // Both edits must give A and B one new branch together. Detaching per topic would yield equal
    // values but lose the sharing.
    EXPECT_TRUE(children[0].branch.isSharedWith(children[1].branch));
    EXPECT_FALSE(children[0].branch.isSharedWith(children[2].branch));
    for (const Topic &child : children)
        EXPECT_EQ(child.branch->style, (BranchStyle{.lineWidth = 5, .autoLineWidth = false}));
    // The copy taken before the edits still has no width and keeps its automatic flag.
    EXPECT_EQ(before.children->at(0).branch, branchWith(true));
}

TEST(TopicOperations, AutoLineWidthSetsOnlyExistingBranchStyles)
{
    Topic root = chain(std::nullopt);
    Topic bare = childOf(root, "Bare");
    root.children->append(bare);
    root.setAutoLineWidth(true);
    EXPECT_FALSE(root.branch.has_value());
    EXPECT_FALSE(root.children->at(1).branch.has_value());
    // The body advances the pointer. Going through first children covers A to D and avoids Bare,
    // which has no branch to dereference.
    for (const Topic *topic = &root; topic->hasChildren();) {
        topic = &topic->children->first();
        EXPECT_EQ(topic->branch->style->autoLineWidth, true);
    }
}

TEST(TopicOperations, MirrorNegatesXBelowAndSkipsPositionlessSubtrees)
{
    Topic root("R");
    root.position = Point{10, 10};
    Topic a = childOf(root, "A");
    a.position = Point{120, 40};
    Topic a1 = childOf(a, "A1");
    a1.position = Point{130, 0};
    a.children->append(a1);
    Topic unplaced = childOf(root, "U");
    Topic unplacedChild = childOf(unplaced, "U1");
    unplacedChild.position = Point{50, 5};
    unplaced.children->append(unplacedChild);
    root.children->append(a);
    root.children->append(unplaced);

    // The topic it is called on stays put; below it x changes sign and y is kept, so A goes from
    // (120, 40) to (-120, 40).
    root.mirrorChildPositions();
    EXPECT_EQ(root.position, (Point{10, 10}));
    EXPECT_EQ(root.children->at(0).position, (Point{-120, 40}));
    EXPECT_EQ(root.children->at(0).children->at(0).position, (Point{-130, 0}));
    EXPECT_FALSE(root.children->at(1).position.has_value());
    // U has no position, so the walk does not go below it and U1 keeps x = 50 even though it has
    // one.
    EXPECT_EQ(root.children->at(1).children->at(0).position, (Point{50, 5}));
}

TEST(TopicOperations, RegenerateIdentifiersRelinksTheWholeSubtree)
{
    int count = 0;
    // Numbered identifiers cannot clash with the old single letters. The checks below compare
    // links and do not depend on which topic draws which number.
    ScopedUuidGenerator generator([&count] { return QStringLiteral("NEW-%1").arg(++count); });
    Topic a("A");
    a.parentIdentifier = "P";
    Topic b = childOf(a, "B");
    b.children->append(childOf(b, "C"));
    a.children->append(b);
    a.children->append(childOf(a, "D"));

    Topic renewed = a;
    renewed.regenerateIdentifiers(true);
    // The parent lies outside the renewed subtree, so the link to it has to survive.
    EXPECT_EQ(renewed.parentIdentifier, "P");
    QSet<QString> identifiers{*renewed.identifier};
    const Topic &newB = renewed.children->at(0);
    EXPECT_EQ(newB.parentIdentifier, renewed.identifier);
    EXPECT_EQ(newB.children->at(0).parentIdentifier, newB.identifier);
    EXPECT_EQ(renewed.children->at(1).parentIdentifier, renewed.identifier);
    for (const QString &identifier : renewed.descendantIdentifiers())
        identifiers.insert(identifier);
    // One for the topic itself and three for its descendants; a repeated identifier would make the
    // set smaller.
    EXPECT_EQ(identifiers.size(), 4);
    for (const char *old : {"A", "B", "C", "D"})
        EXPECT_FALSE(identifiers.contains(old)) << old;

    // Without recursion the children are untouched, so they go on naming "A" as their parent
    // although the topic now has another identifier.
    Topic alone = a;
    alone.regenerateIdentifiers(false);
    EXPECT_NE(alone.identifier, a.identifier);
    EXPECT_EQ(alone.children, a.children);
    EXPECT_EQ(alone.children->at(0).parentIdentifier, "A");
}

TEST(TopicOperations, WalksStopAtTheDepthLimit)
{
    Topic root("Bottom");
    root.branch = branchWith(false);
    // "Bottom" counts as level 1, so the finished tree has 20 levels more than the limit. The
    // branches are not automatic, which keeps the width at 5 on each level reached instead of
    // thinning it to 1.
    for (int level = 2; level <= plist::kMaxDepth + 20; ++level) {
        Topic parent(QStringLiteral("L%1").arg(level));
        parent.branch = branchWith(false);
        parent.position = Point{1, 1};
        parent.children->append(root);
        root = parent;
    }
    root.setBranchLineWidth(5);
    root.mirrorChildPositions();

    // Depth 1 is the root. The returned pointer refers into the tree, so it holds only while the
    // tree is not modified.
    auto levelAt = [&root](int depth) {
        const Topic *topic = &root;
        for (int level = 1; level < depth; ++level)
            topic = &topic->children->first();
        return topic;
    };
    // The limit is inclusive: the topic at kMaxDepth is still changed, and the next one down keeps
    // its absent width and its old position.
    EXPECT_EQ(levelAt(plist::kMaxDepth)->branch->style->lineWidth, 5);
    EXPECT_FALSE(levelAt(plist::kMaxDepth + 1)->branch->style->lineWidth.has_value());
    EXPECT_EQ(levelAt(plist::kMaxDepth)->position, (Point{-1, 1}));
    EXPECT_EQ(levelAt(plist::kMaxDepth + 1)->position, (Point{1, 1}));
}

} // namespace
