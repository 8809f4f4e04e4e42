/*
 * Announces a committed cell edit with both texts just before the model takes the new one.
 */
#include "languages/language_cell_delegate.h"

#include <QMetaProperty>

void LanguageCellDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // Read first, since the base call below overwrites it.
    const QString oldText = model->data(index, Qt::EditRole).toString();
    const QByteArray property = editor->metaObject()->userProperty().name();
    const QString newText = editor->property(property.constData()).toString();
    Q_EMIT entryCommitted(index.column(), index.row(), oldText, newText);
    QStyledItemDelegate::setModelData(editor, model, index);
}
