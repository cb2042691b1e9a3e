#pragma once

#include "model/Branch.h"
#include "model/Geometry.h"
#include "model/SharedOptional.h"
#include "model/TopicStyle.h"
#include "platform/plist/Plist.h"
#include "platform/plist/PlistValue.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvantis {

// The deepest topic a map may hold (roots are at depth 1), so that its
// stored form stays within the property-list nesting limit: the body and its
// topic list take two levels, each topic two (itself and its children), and
// a topic's branch with its style, or a frame with its corners, two more.
// Topics are read and written to this depth and no deeper.
inline constexpr int kMaxTopicDepth = (plist::kMaxDepth - 3) / 2;

// One node of a mind map. The tree is held by nesting: each topic holds its
// children. Children sit in an implicitly shared list, so copying a document
// copies pointers, and an edit deep in the tree copies only the path to it.
//
// Every field is optional; absent is not the same as empty, false or zero.
// The large or seldom present fields are shared, so that the copies the
// canvas, edits and exports take stay small; a decoded tree holds each
// distinct style once.
struct Topic
{
    // Set only when the topic is made or decoded, and by regenerateIdentifiers.
    std::optional<QString> identifier;
    // Absent or empty for a root topic.
    std::optional<QString> parentIdentifier;
    std::optional<QList<Topic>> children;
    SharedOptional<Branch> branch;
    // A file in the document's resources, or else the name of a sticker.
    SharedOptional<QString> imageName;
    std::optional<QString> label;
    // Offset of the topic's centre from its parent's centre (from the canvas
    // centre for a root topic).
    std::optional<Point> position;
    // Frames kept by documents of older formats; the migration reads them.
    SharedOptional<Rect> absoluteFrame;
    SharedOptional<Rect> relativeFrame;
    SharedOptional<QByteArray> linkBookmarkData;
    SharedOptional<QString> note;
    std::optional<bool> fold;
    SharedOptional<TopicStyle> style;
    std::optional<QStringList> tags;

    // Every field absent.
    Topic() = default;
    // A new topic: empty children and tags, the all-absent style, nothing else.
    explicit Topic(const QString &identifier);

    // The identifier, or a fresh UUID text on every call when it is absent.
    QString id() const;

    bool isFloating() const;
    bool isFold() const;
    bool hasImageName() const;
    bool hasLabel() const;
    bool hasNote() const;
    bool hasChildren() const;
    bool hasLinkBookmarkData() const;
    bool isTextUnderline() const;
    bool isTextStrikethrough() const;
    bool isMirrorChildren() const;

    // The `id` of every descendant in pre-order; the topic itself is left out.
    QStringList descendantIdentifiers() const;

    // Operations that change the topic and its subtree in place. Each walks
    // at most plist::kMaxDepth levels.

    // Replaces the style wholesale and, given a branch style, the branch of
    // every non-root topic in scope. Children are done before their parent.
    void applyStyle(const TopicStyle &newStyle, const std::optional<BranchStyle> &branchStyle, bool recursive);
    // Sets this topic's branch width exactly; children get one less where this
    // topic's branch is automatic, never less than 1. Creates no branch.
    void setBranchLineWidth(double width);
    // Sets the automatic width flag of every branch style in the subtree.
    void setAutoLineWidth(bool autoLineWidth);
    // Negates the x of every position below this topic; a child without a
    // position is skipped together with its subtree.
    void mirrorChildPositions();
    // Gives the topic (and, when recursive, its subtree) fresh identifiers and
    // re-links the children. The topic's own parent identifier is kept.
    void regenerateIdentifiers(bool recursive);

    // A tree deeper than kMaxTopicDepth levels encodes with an empty node in
    // place of the too-deep topics, which the writer refuses, and fails to decode.
    plist::Value toPlist() const;
    static std::optional<Topic> fromPlist(const plist::Value &value);

    // Field by field, children and all. Defined where Topic is complete, so
    // that comparing lists of topics works wherever it is first used.
    bool operator==(const Topic &other) const;
};

std::size_t qHash(const Topic &topic, std::size_t seed = 0);

} // namespace corvantis
