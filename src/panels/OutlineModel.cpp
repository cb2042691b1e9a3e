/*
 * Mirrors the document's topic tree in nodes of its own, whose addresses serve as the internal
 * pointers of the indexes. Each document change runs syncChildren from the root, which compares
 * the mirrored lists with the new ones and announces only the differences to the view. Label edits
 * go the other way: setData changes a copy of the document and hands it to the document model, and
 * the mirror catches up through the change signal.
 */
#include "panels/OutlineModel.h"

#include "canvas/view/StickerLookup.h"
#include "document/Bindings.h"
#include "document/DocumentModel.h"
#include "platform/widgets/Icons.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>

#include <QSet>

#include <atomic>

namespace corvantis {

struct OutlineModel::Node
{
    Node *parent = nullptr;
    // The position in the parent's children, cached for indexOf; it must be renumbered whenever
    // rows before it come or go.
    int row = 0;
    // The topic as last seen; its children list is the one the rows show.
    Topic topic;
    // Held by pointer so that a node keeps its address when the vector grows or shifts, since
    // model indexes refer to it.
    std::vector<std::unique_ptr<Node>> children;
};

namespace {

std::optional<QList<Topic>> rootTopics(const DocumentModel *document)
{
    // No document or no contents gives an absent list, which is distinct from a present but empty
    // one.
    if (!document || !document->document().contents)
        return std::nullopt;
    return document->document().contents->topics;
}

std::optional<QColor> tintOf(const Topic &topic)
{
    return topic.style ? topic.style->imageTintColor : std::nullopt;
}

// Whether the row of `before` shows something else for `after`.
bool rowDiffers(const Topic &before, const Topic &after)
{
    return before.label != after.label || before.imageName != after.imageName || tintOf(before) != tintOf(after)
           || before.children.has_value() != after.children.has_value();
}

bool sameList(const std::optional<QList<Topic>> &a, const std::optional<QList<Topic>> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    // Lists sharing storage are unchanged, because the mirror's copy forces a write elsewhere to
    // detach. Equal lists in separate storage count as different, which costs a walk but misses
    // nothing.
    return !a || (a->isEmpty() && b->isEmpty()) || a->isSharedWith(*b);
}

template <typename NodeT>
void renumberNodes(std::vector<std::unique_ptr<NodeT>> &nodes, size_t from)
{
    for (size_t i = from; i < nodes.size(); ++i)
        nodes[i]->row = int(i);
}

} // namespace

OutlineModel::OutlineModel(DocumentModel *document, QObject *parent)
    : QAbstractItemModel(parent), m_document(document), m_root(std::make_unique<Node>())
{
    build(*m_root, rootTopics(document));
    if (document)
        connect(document, &DocumentModel::documentChanged, this, &OutlineModel::documentDidChange);
}

OutlineModel::~OutlineModel() = default;

// Fills the whole subtree without any signal, so the caller must run it in the constructor or
// between the begin and end calls of an insertion.
void OutlineModel::build(Node &node, const std::optional<QList<Topic>> &children)
{
    node.topic.children = children;
    node.children.clear();
    if (!children)
        return;
    node.children.reserve(children->size());
    for (int i = 0; i < children->size(); ++i) {
        auto child = std::make_unique<Node>();
        child->parent = &node;
        child->row = i;
        child->topic = children->at(i);
        build(*child, child->topic.children);
        node.children.push_back(std::move(child));
    }
}

void OutlineModel::documentDidChange()
{
    syncChildren(*m_root, rootTopics(m_document));
}

void OutlineModel::syncChildren(Node &node, const std::optional<QList<Topic>> &children)
{
    if (sameList(node.topic.children, children))
        return;
    // Stored before the rows change, so that hasChildren already answers for the new list when the
    // view asks during the signals.
    node.topic.children = children;
    const QList<Topic> topics = children.value_or(QList<Topic>());
    const int oldCount = int(node.children.size());
    const int newCount = int(topics.size());
    // Rows keep their place while the topic there keeps its identifier; what
    // lies between the common start and the common end is replaced.
    int prefix = 0;
    // With A B C D becoming A X C D, the prefix is 1 and the suffix 2, so only B gives way to X.
    // Two topics that both lack an identifier also match here and keep their row.
    while (prefix < oldCount && prefix < newCount
           && node.children[prefix]->topic.identifier == topics[prefix].identifier)
        ++prefix;
    int suffix = 0;
    // Taking the prefix off both limits keeps the two ranges from overlapping: for A becoming A A,
    // the prefix is 1, the suffix stays 0 and one row is inserted.
    while (suffix < oldCount - prefix && suffix < newCount - prefix
           && node.children[oldCount - 1 - suffix]->topic.identifier == topics[newCount - 1 - suffix].identifier)
        ++suffix;

    const QModelIndex parentIndex = indexOf(&node);
    const auto removeRow = [&](int row) {
        beginRemoveRows(parentIndex, row, row);
        node.children.erase(node.children.begin() + row);
        // Must come before endRemoveRows, after which the view may ask for parents, whose indexes
        // are made from the cached rows.
        renumberNodes(node.children, row);
        endRemoveRows();
    };
    const auto insertRow = [&](int row, const Topic &topic) {
        beginInsertRows(parentIndex, row, row);
        auto child = std::make_unique<Node>();
        child->parent = &node;
        child->topic = topic;
        // The new row arrives with its subtree complete, so the levels below need no insertions of
        // their own.
        build(*child, child->topic.children);
        node.children.insert(node.children.begin() + row, std::move(child));
        renumberNodes(node.children, row);
        endInsertRows();
    };

    // In between, topics that left go first; then the new list is walked,
    // keeping rows that come in the same order and inserting new topics.
    // A topic without an identifier, or one that moved, gets a new row.
    const int newEnd = newCount - suffix;
    QSet<QString> wanted;
    for (int i = prefix; i < newEnd; ++i)
        if (topics[i].identifier)
            wanted.insert(*topics[i].identifier);
    // Runs from the bottom up, so a removal does not shift the rows still to be visited.
    for (int row = oldCount - suffix - 1; row >= prefix; --row) {
        const std::optional<QString> &identifier = node.children[row]->topic.identifier;
        if (!identifier || !wanted.contains(*identifier))
            removeRow(row);
    }
    QSet<QString> remaining;
    // Reading the identifier is valid because the loop above removed every row in this range that
    // had none.
    for (int row = prefix; row < int(node.children.size()) - suffix; ++row)
        remaining.insert(*node.children[row]->topic.identifier);
    // Marks the rows that existed before; inserted ones already hold the new topic and skip the
    // update at the end.
    std::vector<bool> kept(size_t(newCount), true);
    int row = prefix;
    for (int i = prefix; i < newEnd;) {
        const bool rowLeft = row < int(node.children.size()) - suffix;
        const std::optional<QString> &identifier = topics[i].identifier;
        if (rowLeft && node.children[row]->topic.identifier == identifier) {
            remaining.remove(*identifier);
            ++row;
            ++i;
        } else if (!identifier || !remaining.contains(*identifier)) {
            // Either the topic is new or its old row has already been dropped or used.
            insertRow(row++, topics[i]);
            kept[size_t(i++)] = false;
        } else {
            // The wanted topic still has a row further down, so the one here gives way. For A B C
            // becoming C A B, rows A and B are removed, C is kept, and A and B are inserted after
            // it.
            remaining.remove(*node.children[row]->topic.identifier);
            removeRow(row);
        }
    }
    // Left over only when identifiers repeat.
    while (row < int(node.children.size()) - suffix)
        removeRow(row);

    for (int i = 0; i < newCount; ++i) {
        if (!kept[size_t(i)])
            continue;
        // By now there is one row for each new topic, in the same order, so both lists share the
        // index.
        Node &child = *node.children[size_t(i)];
        const Topic &topic = topics[i];
        const std::optional<QList<Topic>> before = child.topic.children;
        const bool differs = rowDiffers(child.topic, topic);
        child.topic = topic;
        // Puts the old list back for the recursive call to compare against. With the new list
        // already stored, syncChildren would return at once and leave the rows below stale.
        child.topic.children = before;
        if (differs) {
            const QModelIndex index = createIndex(i, 0, &child);
            emit dataChanged(index, index);
        }
        syncChildren(child, topic.children);
    }
}

void OutlineModel::beginLabelEdit()
{
    // One counter serves all models in the process, so edits in two windows never get the same
    // key.
    static std::atomic<quint64> nextKey{1};
    m_editKey = QStringLiteral("outline-label-%1").arg(nextKey++);
}

OutlineModel::Node *OutlineModel::node(const QModelIndex &index) const
{
    // An invalid index stands for the invisible root, as Qt's item models have it.
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : m_root.get();
}

QModelIndex OutlineModel::indexOf(Node *node) const
{
    return node == m_root.get() || !node ? QModelIndex() : createIndex(node->row, 0, node);
}

QList<int> OutlineModel::path(const QModelIndex &index) const
{
    QList<int> rows;
    // Climbs to the root and prepends, so the third child of the first topic gives 0, 2.
    for (Node *at = node(index); at && at != m_root.get(); at = at->parent)
        rows.prepend(at->row);
    return rows;
}

QModelIndex OutlineModel::indexForPath(const QList<int> &path) const
{
    QModelIndex at;
    for (int row : path)
        at = index(row, 0, at);
    return at;
}

QModelIndex OutlineModel::index(int row, int column, const QModelIndex &parent) const
{
    Node *owner = node(parent);
    if (column != 0 || row < 0 || !owner || row >= int(owner->children.size()))
        return {};
    return createIndex(row, 0, owner->children[row].get());
}

QModelIndex OutlineModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    return indexOf(node(child)->parent);
}

int OutlineModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention only column 0 has children.
    if (parent.column() > 0)
        return 0;
    return int(node(parent)->children.size());
}

int OutlineModel::columnCount(const QModelIndex &) const
{
    return 1;
}

bool OutlineModel::hasChildren(const QModelIndex &parent) const
{
    // A present children list, even an empty one, makes the row expandable.
    return !parent.isValid() ? !m_root->children.empty() : node(parent)->topic.children.has_value();
}

QVariant OutlineModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Topic &topic = node(index)->topic;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return topic.label.value_or(QString());
    case Qt::DecorationRole: {
        if (!topic.imageName || topic.imageName->isEmpty())
            return {};
        const QSize size(kImageSide, kImageSide);
        const QString sticker = stickerPath(*topic.imageName);
        if (sticker.isEmpty()) {
            // An imported picture: the place is kept, the picture is not shown.
            QPixmap empty(size);
            empty.fill(Qt::transparent);
            return empty;
        }
        const QColor color = tintOf(topic).value_or(QGuiApplication::palette().color(QPalette::Text));
        return tintedResourcePixmap(sticker, size, color);
    }
    default:
        return {};
    }
}

bool OutlineModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_document)
        return false;
    Node *edited = node(index);
    if (!edited->topic.label)
        return false;
    // Each step pairs a row with its identifier, from the root's child down to the edited topic.
    QList<TopicBinding::Step> steps;
    for (Node *at = edited; at != m_root.get(); at = at->parent)
        steps.prepend({at->row, at->topic.identifier});
    // Works on a copy, so a failed resolve or replace leaves the model's document untouched.
    Document document = m_document->document();
    const Topic *current = TopicBinding::resolve(document, steps);
    if (!current)
        return false;
    // Taken as a separate value before replace changes the document that was resolved. The node is
    // not updated here; it gets the label when the change signal runs the sync.
    Topic renamed = *current;
    renamed.label = value.toString();
    if (!TopicBinding::replace(document, steps, renamed))
        return false;
    //: Undo: the name of typing a topic's label in the outline.
    m_document->setDocument(document, QCoreApplication::translate("OutlineView", "Edit Label"), m_editKey);
    return true;
}

Qt::ItemFlags OutlineModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (node(index)->topic.label)
        flags |= Qt::ItemIsEditable;
    // Agrees with hasChildren: only an absent list makes a leaf.
    if (!node(index)->topic.children)
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}

} // namespace corvantis
