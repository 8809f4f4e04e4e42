/*
 * Builds on the stock delegate to announce a new editor before its first key and a committed edit
 * with both texts, the old one read before the base class overwrites it.
 */
#include "ui/languages/language_cell_delegate.h"

#include <QMetaProperty>

QWidget* LanguageCellDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor)
        Q_EMIT editorCreated(editor);
    return editor;
}

void LanguageCellDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString oldText = model->data(index, Qt::EditRole).toString();
    const QByteArray property = editor->metaObject()->userProperty().name();
    const QString newText = editor->property(property.constData()).toString();
    // The signal goes out before the model changes, so a receiver still finds the old text there.
    Q_EMIT entryCommitted(index.column(), index.row(), oldText, newText);
    QStyledItemDelegate::setModelData(editor, model, index);
}
