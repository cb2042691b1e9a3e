// The operations that change a topic and its subtree in place. Each walk
// counts its depth and stops at plist::kMaxDepth, the deepest tree that can
// be stored, so a tree built in memory cannot overflow the stack.

#include "model/Topic.h"

#include "model/Uuid.h"
#include "platform/plist/Plist.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

namespace corvantis {

namespace {

// Rewrites the branches of a subtree so that topics that shared one branch
// before still share one after: the result is remembered for the last few
// (branch, argument) pairs met, which on a themed map are one per level.
template <typename Argument>
class BranchRewrites
{
public:
    // Applies `rewrite(style, argument)` to the branch's style, if it has one.
    template <typename Rewrite>
    void apply(Topic &topic, Argument argument, Rewrite rewrite)
    {
        const Topic &reading = topic;
        if (!reading.branch || !reading.branch->style)
            return;
        for (const Entry &entry : m_recent) {
            if (entry.before.isSharedWith(reading.branch) && sameArgument(entry.argument, argument)) {
                topic.branch = entry.after;
                return;
            }
        }
        const SharedOptional<Branch> before = reading.branch;
        rewrite(*topic.branch->style, argument);
        if (m_recent.size() == kRemembered)
            m_recent.erase(m_recent.begin());
        m_recent.push_back(Entry{before, argument, reading.branch});
    }

private:
    static constexpr std::size_t kRemembered = 8;

    // Bit for bit, so that -0 and 0 stay apart.
    static bool sameArgument(Argument a, Argument b)
    {
        if constexpr (std::is_floating_point_v<Argument>)
            return std::memcmp(&a, &b, sizeof a) == 0;
        else
            return a == b;
    }

    struct Entry
    {
        SharedOptional<Branch> before;
        Argument argument;
        SharedOptional<Branch> after;
    };
    std::vector<Entry> m_recent;
};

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

void setBranchLineWidthAt(Topic &topic, double width, int depth, BranchRewrites<double> &rewrites)
{
    const Topic &reading = topic;
    const bool thinsOut = reading.branch && reading.branch->style && reading.branch->style->autoLineWidth.value_or(false);
    const double childWidth = std::max(thinsOut ? width - 1 : width, 1.0);
    if (topic.hasChildren() && depth < plist::kMaxDepth) {
        for (Topic &child : *topic.children)
            setBranchLineWidthAt(child, childWidth, depth + 1, rewrites);
    }
    rewrites.apply(topic, width, [](BranchStyle &style, double lineWidth) { style.lineWidth = lineWidth; });
}

void setAutoLineWidthAt(Topic &topic, bool autoLineWidth, int depth, BranchRewrites<bool> &rewrites)
{
    if (topic.hasChildren() && depth < plist::kMaxDepth) {
        for (Topic &child : *topic.children)
            setAutoLineWidthAt(child, autoLineWidth, depth + 1, rewrites);
    }
    rewrites.apply(topic, autoLineWidth, [](BranchStyle &style, bool value) { style.autoLineWidth = value; });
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

void Topic::setBranchLineWidth(double width)
{
    BranchRewrites<double> rewrites;
    setBranchLineWidthAt(*this, width, 1, rewrites);
}

void Topic::setAutoLineWidth(bool autoLineWidth)
{
    BranchRewrites<bool> rewrites;
    setAutoLineWidthAt(*this, autoLineWidth, 1, rewrites);
}

void Topic::mirrorChildPositions() { mirrorChildPositionsAt(*this, 1); }

void Topic::regenerateIdentifiers(bool recursive) { regenerateIdentifiersAt(*this, recursive, 1); }

} // namespace corvantis
