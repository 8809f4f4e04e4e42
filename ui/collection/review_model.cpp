#include "ui/collection/review_model.h"

#include "core/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <algorithm>

namespace {

// The origin as the review shows it; the report keeps the English names.
QString OriginText(qet::ProposalOrigin origin)
{
    switch (origin) {
    case qet::ProposalOrigin::Memory:
        return QCoreApplication::translate("CollectionPage", "memory");
    case qet::ProposalOrigin::Service:
        return QCoreApplication::translate("CollectionPage", "service");
    case qet::ProposalOrigin::Renamed:
        return QCoreApplication::translate("CollectionPage", "rename");
    case qet::ProposalOrigin::Unified:
        return QCoreApplication::translate("CollectionPage", "unified");
    case qet::ProposalOrigin::Collection:
        return QCoreApplication::translate("CollectionPage", "collection");
    case qet::ProposalOrigin::Kept:
    case qet::ProposalOrigin::Same: // never shown
        break;
    }
    return QCoreApplication::translate("CollectionPage", "kept");
}

// A name the person changed has the origin a person's names have in the memory.
QString EditedOriginText()
{
    return QCoreApplication::translate("CollectionPage", "reviewed");
}

const char* const kHeaders[] = {
    QT_TRANSLATE_NOOP("CollectionPage", "Accept"),
    QT_TRANSLATE_NOOP("CollectionPage", "Path"),
    QT_TRANSLATE_NOOP("CollectionPage", "Language"),
    QT_TRANSLATE_NOOP("CollectionPage", "Source"),
    QT_TRANSLATE_NOOP("CollectionPage", "Proposed name"),
    QT_TRANSLATE_NOOP("CollectionPage", "Origin"),
    QT_TRANSLATE_NOOP("CollectionPage", "Checks"),
};
static_assert(std::size(kHeaders) == ReviewModel::ColumnCount);

} // namespace

ReviewModel::ReviewModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

bool ReviewModel::isRename(const Row& row)
{
    return row.proposal.origin == qet::ProposalOrigin::Renamed;
}

// A rename that clashes cannot be done; its row only tells why.
bool ReviewModel::canTick(const Row& row) { return !isRename(row) || row.proposal.warning.isEmpty(); }

QString ReviewModel::name(const Row& row)
{
    return row.edited.isNull() ? row.proposal.name : row.edited;
}

bool ReviewModel::isEdited(const Row& row)
{
    return !row.edited.isNull() && TrimControl(row.edited) != row.proposal.name;
}

bool ReviewModel::writes(const Row& row)
{
    if (!row.ticked || !canTick(row))
        return false;
    return isRename(row) || !TrimControl(name(row)).isEmpty();
}

void ReviewModel::setProposals(
    QList<qet::Proposal> proposals, const QString& root, const LanguageText& languageText)
{
    std::vector<Row> rows;
    rows.reserve(size_t(proposals.size()));
    for (qet::Proposal& proposal : proposals) {
        Row row;
        row.ticked = proposal.accepted;
        row.proposal = std::move(proposal);
        rows.push_back(std::move(row));
    }
    proposals = {};
    showRows(std::move(rows), root, languageText);
}

int ReviewModel::replaceProposals(const std::function<bool(const qet::Proposal&)>& drop,
    QList<qet::Proposal> added, const QString& root, const LanguageText& languageText)
{
    std::vector<Row> rows;
    rows.reserve(rows_.size() + size_t(added.size()));
    for (Row& row : rows_) {
        if (!drop(row.proposal))
            rows.push_back(std::move(row));
    }
    const int kept = int(rows.size());
    for (qet::Proposal& proposal : added) {
        Row row;
        row.ticked = proposal.accepted;
        row.proposal = std::move(proposal);
        rows.push_back(std::move(row));
    }
    // A file's renames stand before its new names, as they are done first.
    std::stable_sort(rows.begin(), rows.end(),
        [](const Row& a, const Row& b) { return a.proposal.path < b.proposal.path; });
    showRows(std::move(rows), root, languageText);
    return kept;
}

void ReviewModel::showRows(
    std::vector<Row> rows, const QString& root, const LanguageText& languageText)
{
    const QDir base(root);
    QHash<QString, QString> languages;
    const auto shownLanguage = [&](const QString& code) {
        auto found = languages.constFind(code);
        if (found == languages.constEnd())
            found = languages.insert(code, languageText(code));
        return *found;
    };
    const QString* previousPath = nullptr;
    QString previousShown;
    for (Row& row : rows) {
        const qet::Proposal& proposal = row.proposal;
        if (!previousPath || *previousPath != proposal.path)
            previousShown = QDir::toNativeSeparators(base.relativeFilePath(proposal.path));
        previousPath = &proposal.path;
        row.shownPath = previousShown;
        row.shownLanguage = isRename(row)
            ? QStringLiteral("%1 \u2192 %2").arg(proposal.renamedFrom, shownLanguage(proposal.lang))
            : shownLanguage(proposal.lang);
    }
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void ReviewModel::clear()
{
    beginResetModel();
    rows_ = {};
    endResetModel();
}

QList<qet::Proposal> ReviewModel::reviewed() const
{
    QList<qet::Proposal> reviewed;
    reviewed.reserve(qsizetype(rows_.size()));
    for (const Row& row : rows_) {
        qet::Proposal proposal = row.proposal;
        if (!isRename(row))
            proposal.name = TrimControl(name(row));
        proposal.accepted = writes(row);
        reviewed.append(std::move(proposal));
    }
    return reviewed;
}

int ReviewModel::acceptedCount() const
{
    return int(std::count_if(rows_.cbegin(), rows_.cend(), &ReviewModel::writes));
}

void ReviewModel::setAllAccepted(bool accepted)
{
    if (rows_.empty())
        return;
    for (Row& row : rows_) {
        if (canTick(row))
            row.ticked = accepted;
    }
    Q_EMIT dataChanged(index(0, Accept), index(int(rows_.size()) - 1, Accept),
        { Qt::CheckStateRole });
}

void ReviewModel::setAccepted(const std::vector<int>& rows, bool accepted)
{
    int first = int(rows_.size());
    int last = -1;
    for (int r : rows) {
        Row& row = rows_[size_t(r)];
        if (!canTick(row))
            continue;
        row.ticked = accepted;
        first = std::min(first, r);
        last = std::max(last, r);
    }
    if (last >= 0)
        Q_EMIT dataChanged(index(first, Accept), index(last, Accept), { Qt::CheckStateRole });
}

QStringList ReviewModel::languageCodes() const
{
    QStringList codes;
    QString previous;
    for (const Row& row : rows_) {
        // Most neighbours share a file, not a language; the set is small.
        if (row.proposal.lang != previous && !codes.contains(row.proposal.lang))
            codes.append(row.proposal.lang);
        previous = row.proposal.lang;
    }
    codes.sort();
    return codes;
}

bool ReviewModel::rowContains(int r, const QString& text) const
{
    const Row& row = rows_[size_t(r)];
    return row.shownPath.contains(text, Qt::CaseInsensitive)
        || row.shownLanguage.contains(text, Qt::CaseInsensitive)
        || row.proposal.source.contains(text, Qt::CaseInsensitive)
        || name(row).contains(text, Qt::CaseInsensitive);
}

QString ReviewModel::sortText(int r, int column) const
{
    const Row& row = rows_[size_t(r)];
    switch (column) {
    case Path:
        return row.shownPath;
    case Language:
        return row.shownLanguage;
    case Source:
        return row.proposal.source;
    case Name:
        return name(row);
    case Origin:
        return isEdited(row) ? EditedOriginText() : OriginText(row.proposal.origin);
    case Checks:
        return row.proposal.warning;
    default:
        return {};
    }
}

int ReviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int ReviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ReviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= rows_.size())
        return {};
    const Row& row = rows_[size_t(index.row())];
    const int column = index.column();
    if (role == kCodeRole)
        return row.proposal.lang;
    if (column == Accept)
        return role == Qt::CheckStateRole ? QVariant(row.ticked ? Qt::Checked : Qt::Unchecked)
                                          : QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return sortText(index.row(), column);
    case Qt::ToolTipRole:
        // The cells are cut in the middle; the whole text is a hover away.
        if (column == Path)
            return QDir::toNativeSeparators(row.proposal.path);
        return sortText(index.row(), column);
    default:
        return {};
    }
}

bool ReviewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || size_t(index.row()) >= rows_.size())
        return false;
    Row& row = rows_[size_t(index.row())];
    if (index.column() == Accept && role == Qt::CheckStateRole) {
        if (!canTick(row))
            return false;
        row.ticked = value.value<Qt::CheckState>() == Qt::Checked;
        Q_EMIT dataChanged(index, index, { Qt::CheckStateRole });
        return true;
    }
    if (index.column() == Name && role == Qt::EditRole && !isRename(row)) {
        row.edited = value.toString();
        Q_EMIT dataChanged(index, this->index(index.row(), Origin));
        return true;
    }
    return false;
}

Qt::ItemFlags ReviewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || size_t(index.row()) >= rows_.size())
        return Qt::NoItemFlags;
    const Row& row = rows_[size_t(index.row())];
    switch (index.column()) {
    case Accept:
        return canTick(row) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                            : Qt::ItemIsSelectable;
    case Name:
        // A rename keeps the name as it is.
        return isRename(row) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                             : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    default:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
}

QVariant ReviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // A first click on a header sorts from A to Z.
    if (role == Qt::InitialSortOrderRole)
        return int(Qt::AscendingOrder);
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QCoreApplication::translate("CollectionPage", kHeaders[section]);
}

ReviewFilter::ReviewFilter(ReviewModel* model, QObject* parent)
    : QSortFilterProxyModel(parent)
    , model_(model)
{
    // A row ticked or edited stays in view and in place, and accepting all is no resort.
    setDynamicSortFilter(false);
    setSourceModel(model);
}

void ReviewFilter::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    invalidateFilter();
}

void ReviewFilter::setLanguage(const QString& code)
{
    if (code == language_)
        return;
    language_ = code;
    invalidateFilter();
}

void ReviewFilter::setShownAccepted(bool accepted)
{
    if (!isFiltering()) {
        model_->setAllAccepted(accepted);
        return;
    }
    std::vector<int> rows;
    rows.reserve(size_t(rowCount()));
    for (int r = 0; r < rowCount(); ++r)
        rows.push_back(mapToSource(index(r, 0)).row());
    model_->setAccepted(rows, accepted);
}

bool ReviewFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid())
        return false;
    if (!language_.isEmpty() && model_->rowLanguage(sourceRow) != language_)
        return false;
    return text_.isEmpty() || model_->rowContains(sourceRow, text_);
}

bool ReviewFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (left.column() == ReviewModel::Accept)
        return model_->isTicked(left.row()) < model_->isTicked(right.row());
    return model_->sortText(left.row(), left.column())
               .compare(model_->sortText(right.row(), right.column()), Qt::CaseInsensitive)
        < 0;
}
