/*
 * Draws and edits the labels of the outline's tree. Opening an editor starts a new edit in the
 * model, each change typed is committed through setModelData, and the resulting row change comes
 * back through setEditorData. Both ends compare the texts first, which ends the round trip.
 */
#include "panels/OutlineDelegate.h"

#include "panels/OutlineModel.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace corvantis {

namespace {

QString placeholder()
{
    //: TextField: Placeholder.
    return QCoreApplication::translate("OutlineView", "Label");
}

} // namespace

QWidget *OutlineDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    // Comes before any typing, so the first write already carries the new undo key.
    if (auto *outline = qobject_cast<OutlineModel *>(const_cast<QAbstractItemModel *>(index.model())))
        outline->beginLabelEdit();
    auto *field = new QLineEdit(parent);
    field->setPlaceholderText(placeholder());
    field->setFrame(false);
    auto *self = const_cast<OutlineDelegate *>(this);
    // textEdited fires for the user's typing but not for setText, so filling the field in
    // setEditorData commits nothing.
    connect(field, &QLineEdit::textEdited, self, [self, field] { emit self->commitData(field); });
    return field;
}

void OutlineDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *field = qobject_cast<QLineEdit *>(editor);
    const QString label = index.data(Qt::EditRole).toString();
    // Our own write comes back as a change of the row: the cursor stays put.
    if (field && field->text() != label)
        field->setText(label);
}

void OutlineDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *field = qobject_cast<QLineEdit *>(editor);
    // A commit that changes nothing, such as one on closing the editor, must not write the
    // document again.
    if (field && field->text() != index.data(Qt::EditRole).toString())
        model->setData(index, field->text(), Qt::EditRole);
}

void OutlineDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->features |= QStyleOptionViewItem::WrapText;
    if (option->text.isEmpty()) {
        // Changes the painted text only; the model's label stays empty.
        option->text = placeholder();
        option->palette.setColor(QPalette::Text, option->palette.color(QPalette::PlaceholderText));
    }
}

} // namespace corvantis
