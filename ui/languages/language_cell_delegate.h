#pragma once

#include <QStyledItemDelegate>

// Reports each committed cell edit of the language grid with its old and new text. An edit
// left with Escape is never committed and so never reported.
class LanguageCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setModelData(
        QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

Q_SIGNALS:
    // Before the editor takes its first key, so that a filter on it sees that key too.
    void editorCreated(QWidget* editor) const;
    void entryCommitted(int column, int row, const QString& oldText, const QString& newText) const;
};
