// The operations that change a topic and its subtree in place. Each walk
// counts its depth and stops at plist::kMaxDepth, the deepest tree that can
// be stored, so a tree built in memory cannot overflow the stack.

#include "model/Topic.h"

#include "model/Uuid.h"
#include "platform/plist/Plist.h"

#include <algorithm>

namespace corvantis {

namespace {

// Looks before it touches: a topic without a branch style keeps sharing its branch.
BranchStyle *branchStyleOf(Topic &topic)
{
    const Topic &reading = topic;
    return reading.branch && reading.branch->style ? &*topic.branch->style : nullptr;
}

void applyStyleAt(Topic &topic, const SharedOptional<TopicStyle> &style, const SharedOptional<Branch> &branch,
                  bool recursive, int depth)
{
    if (recursive && topic.hasChildren() && depth < plist::kMaxDepth) {
        for (Topic &child : *topic.children)
            applyStyleAt(child, style, branch, true, depth + 1);
    }
    topic.style = style;
    if (!topic.isFloating() && branch)
        topic.branch = branch;
}

void setBranchLineWidthAt(Topic &topic, double width, int depth)
{
    BranchStyle *branchStyle = branchStyleOf(topic);
    const bool thinsOut = branchStyle && branchStyle->autoLineWidth.value_or(false);
    const double childWidth = std::max(thinsOut ? width - 1 : width, 1.0);
    if (topic.hasChildren() && depth < plist::kMaxDepth) {
        for (Topic &child : *topic.children)
            setBranchLineWidthAt(child, childWidth, depth + 1);
    }
    if (branchStyle)
        branchStyle->lineWidth = width;
}

void setAutoLineWidthAt(Topic &topic, bool autoLineWidth, int depth)
{
    if (topic.hasChildren() && depth < plist::kMaxDepth) {
        for (Topic &child : *topic.children)
            setAutoLineWidthAt(child, autoLineWidth, depth + 1);
    }
    if (BranchStyle *branchStyle = branchStyleOf(topic))
        branchStyle->autoLineWidth = autoLineWidth;
}

void mirrorChildPositionsAt(Topic &topic, int depth)
{
    if (!topic.hasChildren() || depth >= plist::kMaxDepth)
        return;
    for (Topic &child : *topic.children) {
        if (!child.position)
            continue;
        child.position->x = -child.position->x;
        mirrorChildPositionsAt(child, depth + 1);
    }
}

void regenerateIdentifiersAt(Topic &topic, bool recursive, int depth)
{
    topic.identifier = makeUuidText();
    if (!recursive || !topic.hasChildren() || depth >= plist::kMaxDepth)
        return;
    for (Topic &child : *topic.children) {
        child.parentIdentifier = topic.identifier;
        regenerateIdentifiersAt(child, true, depth + 1);
    }
}

} // namespace

void Topic::applyStyle(const TopicStyle &newStyle, const std::optional<BranchStyle> &branchStyle, bool recursive)
{
    // Every topic in scope shares one copy of each.
    const SharedOptional<TopicStyle> style(newStyle);
    const SharedOptional<Branch> branch = branchStyle ? SharedOptional<Branch>(Branch{branchStyle}) : std::nullopt;
    applyStyleAt(*this, style, branch, recursive, 1);
}

void Topic::setBranchLineWidth(double width) { setBranchLineWidthAt(*this, width, 1); }

void Topic::setAutoLineWidth(bool autoLineWidth) { setAutoLineWidthAt(*this, autoLineWidth, 1); }

void Topic::mirrorChildPositions() { mirrorChildPositionsAt(*this, 1); }

void Topic::regenerateIdentifiers(bool recursive) { regenerateIdentifiersAt(*this, recursive, 1); }

} // namespace corvantis
