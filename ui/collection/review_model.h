#pragma once

#include "domain/qet/collection_fill.h"

#include <QAbstractTableModel>
#include <QDir>
#include <QHash>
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
    // What the checks say against a proposal's name as typed; empty when nothing.
    using NameCheck = std::function<QString(const qet::Proposal& typed)>;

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
    // Checks each name as it is edited. Without it, a row keeps the warning it was proposed with.
    void setNameCheck(NameCheck check) { check_ = std::move(check); }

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
    const QString& rowLanguage(int row) const
    {
        return tables_.languages[rows_[size_t(row)].language].code;
    }
    // The text a column shows and sorts by.
    QString sortText(int row, int column) const;
    // Whether row `left` sorts before row `right` by `column`.
    bool lessThan(int left, int right, int column) const;
    // The texts of `column` in one case, row by row, to sort by; empty for the tick column.
    std::vector<QString> sortKeys(int column) const;
    bool isTicked(int row) const { return rows_[size_t(row)].ticked; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Kept small: a fill of a large collection proposes hundreds of thousands of names.
    struct Row {
        QString source;
        QString name; // as proposed
        QString edited; // as typed; null while the row is as proposed
        quint32 file = 0; // of files_
        qint32 extra = -1; // of extras_, for the rare rows that need one
        quint16 language = 0; // of languages_
        quint8 origin = 0; // qet::ProposalOrigin
        bool ticked = false;
    };
    struct File {
        QString path;
        QString shown; // relative to the root
    };
    struct Code {
        QString code;
        QString shown;
    };
    struct Extra {
        QString warning;
        QString typedWarning; // against the name as edited, while it is
        QString renamedFrom;
        QString replaces;
        QString shownLanguage; // of a rename: its old code and its new one
    };
    // Tables of the files and languages of the rows, and where each is.
    struct Tables {
        std::vector<File> files;
        std::vector<Code> languages;
        QHash<QString, quint32> fileIndex;
        QHash<QString, quint16> languageIndex;
    };

    qet::ProposalOrigin originOf(const Row& row) const { return qet::ProposalOrigin(row.origin); }
    bool isRename(const Row& row) const;
    bool canTick(const Row& row) const;
    static const QString& name(const Row& row);
    const QString& cellText(const Row& row, int column) const;
    static bool isEdited(const Row& row);
    bool writes(const Row& row) const;
    const QString& warningOf(const Row& row) const;
    const QString& shownLanguage(const Row& row) const;
    qet::Proposal proposalAt(const Row& row) const;
    Row makeRow(qet::Proposal&& proposal, const QDir& root, const LanguageText& languageText);

    std::vector<Row> rows_;
    Tables tables_;
    std::vector<Extra> extras_;
    NameCheck check_;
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
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    ReviewModel* model_;
    std::vector<QString> keys_; // while sorting: each source row's key, side by side
    QString text_;
    QString language_;
};
