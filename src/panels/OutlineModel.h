#pragma once

#include "model/Topic.h"

#include <QAbstractItemModel>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

namespace corvantis {

class DocumentModel;

// The topic tree of a document as an item model, one row per topic, nested
// as the tree. Rows are known by their place (the index path), so topics
// without an identifier keep their rows. A topic with a children list, even
// an empty one, can be expanded; one without is a leaf. A row shows the
// label and, when the topic names an image, a 22 pt sticker tinted with the
// topic's image tint (an empty square for other images).
//
// The model follows every change of the document with data changes and row
// insertions and removals, never a reset, so the view's expansion and an
// open editor survive edits made elsewhere. Subtrees that an edit did not
// touch are shared between the old and new document and are skipped.
//
// A label is edited in place, and each keystroke is written into the
// document; the writes of one edit, from `beginLabelEdit` to the next, are
// one undo step. A topic without a label cannot be given one here.
class OutlineModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit OutlineModel(DocumentModel *document, QObject *parent = nullptr);
    ~OutlineModel() override;

    static constexpr int kImageSide = 22;

    // Starts a new edit: later label writes no longer merge with earlier ones.
    void beginLabelEdit();

    // The rows from the root list down to the index.
    QList<int> path(const QModelIndex &index) const;
    QModelIndex indexForPath(const QList<int> &path) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Node;

    Node *node(const QModelIndex &index) const;
    QModelIndex indexOf(Node *node) const;
    void build(Node &node, const std::optional<QList<Topic>> &children);
    void documentDidChange();
    // Brings the rows below `node` from its stored children to `children`.
    void syncChildren(Node &node, const std::optional<QList<Topic>> &children);

    QPointer<DocumentModel> m_document;
    std::unique_ptr<Node> m_root;
    // Names the edit open now; the empty text before the first.
    QString m_editKey;
};

} // namespace corvantis
