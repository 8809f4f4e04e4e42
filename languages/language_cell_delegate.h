#pragma once

#include <QPointer>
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

    // Commits and closes an editor that is still open, so a command sees what was typed.
    void commitOpenEditor();

Q_SIGNALS:
    void entryCommitted(int column, int row, const QString& oldText, const QString& newText) const;

private:
    mutable QPointer<QWidget> editor_;
};
