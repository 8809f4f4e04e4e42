#pragma once

#include "domain/qet/collection_fill.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The proposals of a fill under review, one row each: ticked or not, the name as the person
// edited it. Accepting or rejecting many rows is one pass and one change.
class ReviewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Accept, Path, Language, Source, Name, Origin, Checks, ColumnCount };
    // The language code of a row, for the language filter.
    static constexpr int kCodeRole = Qt::UserRole;

    // How a language code is shown: its code and name.
    using LanguageText = std::function<QString(const QString& code)>;

    explicit ReviewModel(QObject* parent = nullptr);

    // Replaces every row; paths are shown relative to `root`. The proposals must be sorted by
    // path, so that the rows of one file share its shown path.
    void setProposals(
        QList<qet::Proposal> proposals, const QString& root, const LanguageText& languageText);
    // Leaves out the rows `drop` matches and adds `added`, in path order; the other rows keep
    // their tick and their edit. Gives the number of rows kept.
    int replaceProposals(const std::function<bool(const qet::Proposal&)>& drop,
        QList<qet::Proposal> added, const QString& root, const LanguageText& languageText);
    void clear();

    // The proposals as the person left them: accepted when ticked and writable, the name as
    // edited and trimmed. A name edited to nothing is not accepted.
    QList<qet::Proposal> reviewed() const;
    // The rows a write would write.
    int acceptedCount() const;
    // Ticks or unticks every row that can be ticked, or only `rows` (of this model).
    void setAllAccepted(bool accepted);
    void setAccepted(const std::vector<int>& rows, bool accepted);
    // The language codes of the rows, each once, sorted.
    QStringList languageCodes() const;

    // What the filter box matches against: path, language, source and name as shown.
    bool rowContains(int row, const QString& text) const;
    const QString& rowLanguage(int row) const { return rows_[size_t(row)].proposal.lang; }
    // The text a column sorts by.
    QString sortText(int row, int column) const;
    bool isTicked(int row) const { return rows_[size_t(row)].ticked; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        qet::Proposal proposal;
        QString shownPath; // shared by the rows of one file
        QString shownLanguage; // shared by the rows of one language
        QString edited; // the name as typed; null while the row is as proposed
        bool ticked = false;
    };

    static bool isRename(const Row& row);
    static bool canTick(const Row& row);
    static QString name(const Row& row);
    static bool isEdited(const Row& row);
    static bool writes(const Row& row);
    void showRows(std::vector<Row> rows, const QString& root, const LanguageText& languageText);

    std::vector<Row> rows_;
};

// The review's filters and order: a text that path, language, source or name contains, and one
// language; sorting by any column. Rows stay where they are while they are ticked or edited.
class ReviewFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit ReviewFilter(ReviewModel* model, QObject* parent = nullptr);

    void setText(const QString& text);
    // Empty: every language.
    void setLanguage(const QString& code);
    bool isFiltering() const { return !text_.isEmpty() || !language_.isEmpty(); }
    // Ticks or unticks the rows the filters show.
    void setShownAccepted(bool accepted);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    ReviewModel* model_;
    QString text_;
    QString language_;
};
