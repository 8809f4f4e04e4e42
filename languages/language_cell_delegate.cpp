#include "languages/language_cell_delegate.h"

#include <QMetaProperty>

QWidget* LanguageCellDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    editor_ = QStyledItemDelegate::createEditor(parent, option, index);
    return editor_;
}

void LanguageCellDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString oldText = model->data(index, Qt::EditRole).toString();
    const QByteArray property = editor->metaObject()->userProperty().name();
    const QString newText = editor->property(property.constData()).toString();
    Q_EMIT entryCommitted(index.column(), index.row(), oldText, newText);
    QStyledItemDelegate::setModelData(editor, model, index);
}

void LanguageCellDelegate::commitOpenEditor()
{
    if (!editor_ || !editor_->isVisible())
        return;
    QWidget* editor = editor_;
    editor_ = nullptr;
    Q_EMIT commitData(editor);
    Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
}
