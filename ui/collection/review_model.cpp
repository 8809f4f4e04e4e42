/*
 * Keeps the proposals as small rows for a table view and gives them back with the person's ticks
 * and edits applied. Paths, languages and the side records of warnings and renames lie in their
 * own tables, which rows point into by index, so a table may only be emptied together with the
 * rows. Whether a row would be written follows from its tick, its name and its warning, by one
 * test that the count and the returned list share. The filter is a proxy on top: it asks the model
 * for matches and sort keys by source row, and passes ticks for many rows back to it.
 */
#include "ui/collection/review_model.h"

#include "core/text.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The origin as the review shows it; the report keeps the English names.
QString OriginText(qet::ProposalOrigin origin)
{
    // There is no default label, so that a compiler can warn of an origin without a text; what
    // leaves the switch reads as "kept".
    switch (origin) {
    case qet::ProposalOrigin::Memory:
        return QCoreApplication::translate("CollectionPage", "memory");
    case qet::ProposalOrigin::Service:
        return QCoreApplication::translate("CollectionPage", "service");
    case qet::ProposalOrigin::Renamed:
        return QCoreApplication::translate("CollectionPage", "rename");
    case qet::ProposalOrigin::Unified:
        return QCoreApplication::translate("CollectionPage", "unified");
    case qet::ProposalOrigin::Terms:
        return QCoreApplication::translate("CollectionPage", "terms");
    case qet::ProposalOrigin::Collection:
        return QCoreApplication::translate("CollectionPage", "collection");
    case qet::ProposalOrigin::Kept:
    case qet::ProposalOrigin::Same: // never shown
        break;
    }
    return QCoreApplication::translate("CollectionPage", "kept");
}

// A name the person changed has the origin a person's names have in the memory.
QString EditedOriginText() { return QCoreApplication::translate("CollectionPage", "reviewed"); }

// In the order of ReviewModel::Column, as headerData picks by section. The texts are only marked
// here and are translated at each request.
const char* const kHeaders[] = {
    QT_TRANSLATE_NOOP("CollectionPage", "Accept"),
    QT_TRANSLATE_NOOP("CollectionPage", "Path"),
    QT_TRANSLATE_NOOP("CollectionPage", "Language"),
    QT_TRANSLATE_NOOP("CollectionPage", "Source"),
    QT_TRANSLATE_NOOP("CollectionPage", "Proposed name"),
    QT_TRANSLATE_NOOP("CollectionPage", "Origin"),
    QT_TRANSLATE_NOOP("CollectionPage", "Checks"),
};
// Stops the build when a column and its header are not added together; it compares the counts, not
// the order.
static_assert(std::size(kHeaders) == ReviewModel::ColumnCount);

} // namespace

ReviewModel::ReviewModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

bool ReviewModel::isRename(const Row& row) const
{
    return originOf(row) == qet::ProposalOrigin::Renamed;
}

const QString& ReviewModel::warningOf(const Row& row) const
{
    // The result is a reference, so the empty text has to outlive the call.
    static const QString none;
    if (row.extra < 0)
        return none;
    const Extra& extra = extras_[size_t(row.extra)];
    // With a check set, an edited row is judged by what was typed, even when that warning is
    // empty: correcting a bad name clears its warning, and typing the proposed name again brings
    // it back.
    return check_ && isEdited(row) ? extra.typedWarning : extra.warning;
}

const QString& ReviewModel::shownLanguage(const Row& row) const
{
    // Null means that the record has no language text of its own, as when it was made for a
    // warning alone; the table's text then applies.
    if (row.extra >= 0 && !extras_[size_t(row.extra)].shownLanguage.isNull())
        return extras_[size_t(row.extra)].shownLanguage;
    return tables_.languages[row.language].shown;
}

// A rename that clashes cannot be done; its row only tells why.
bool ReviewModel::canTick(const Row& row) const
{
    // Only a rename is blocked by its warning; any other row can be accepted in spite of one.
    return !isRename(row) || warningOf(row).isEmpty();
}

const QString& ReviewModel::name(const Row& row)
{
    // The test is for null, not for empty: a cell cleared to an empty, non-null text counts as an
    // edit, and the proposed name does not come back.
    return row.edited.isNull() ? row.name : row.edited;
}

bool ReviewModel::isEdited(const Row& row)
{
    // Trimmed first, because the trimmed name is what reviewed() gives out. An edit that trims
    // back to the proposed name counts as none.
    return !row.edited.isNull() && TrimControl(row.edited) != row.name;
}

bool ReviewModel::writes(const Row& row) const
{
    // The tick alone is not enough: makeRow takes the accepted flag as given, so a rename can be
    // ticked and still have a warning.
    if (!row.ticked || !canTick(row))
        return false;
    return isRename(row) || !TrimControl(name(row)).isEmpty();
}

// The proposal of a row as it was made.
qet::Proposal ReviewModel::proposalAt(const Row& row) const
{
    // The name is the proposed one, but the accepted flag is the present tick. Callers that need
    // the typed name or its warning set them on the result.
    qet::Proposal proposal;
    proposal.path = tables_.files[row.file].path;
    proposal.lang = tables_.languages[row.language].code;
    proposal.source = row.source;
    proposal.name = row.name;
    proposal.origin = originOf(row);
    proposal.accepted = row.ticked;
    if (row.extra >= 0) {
        const Extra& extra = extras_[size_t(row.extra)];
        proposal.warning = extra.warning;
        proposal.renamedFrom = extra.renamedFrom;
        proposal.replaces = extra.replaces;
    }
    return proposal;
}

ReviewModel::Row ReviewModel::makeRow(
    qet::Proposal&& proposal, const QDir& root, const LanguageText& languageText)
{
    Row row;
    // The first proposal of a path adds the file and works out its relative path; later ones find
    // it by the hash. The new entry's index is the size less one, so the first file gets 0.
    auto file = tables_.fileIndex.constFind(proposal.path);
    if (file == tables_.fileIndex.constEnd()) {
        tables_.files.push_back(
            { proposal.path, QDir::toNativeSeparators(root.relativeFilePath(proposal.path)) });
        file = tables_.fileIndex.insert(proposal.path, quint32(tables_.files.size() - 1));
    }
    row.file = *file;
    // The same scheme as for files: languageText is called once for a language new to the table,
    // not for each row.
    auto language = tables_.languageIndex.constFind(proposal.lang);
    if (language == tables_.languageIndex.constEnd()) {
        tables_.languages.push_back({ proposal.lang, languageText(proposal.lang) });
        language
            = tables_.languageIndex.insert(proposal.lang, quint16(tables_.languages.size() - 1));
    }
    row.language = *language;
    row.source = std::move(proposal.source);
    row.name = std::move(proposal.name);
    row.origin = quint8(proposal.origin);
    row.ticked = proposal.accepted;
    const bool rename = proposal.origin == qet::ProposalOrigin::Renamed;
    // A rename needs a side record even without a warning, as its old code and its language text
    // are kept there. A row with none of these stays at -1.
    if (rename || !proposal.warning.isEmpty() || !proposal.replaces.isEmpty()) {
        Extra extra;
        extra.warning = std::move(proposal.warning);
        extra.renamedFrom = std::move(proposal.renamedFrom);
        extra.replaces = std::move(proposal.replaces);
        // Needs renamedFrom and row.language set first. A rename from "no" to a language shown as
        // "nb  Norwegian Bokmål" reads "no → nb  Norwegian Bokmål".
        if (rename)
            extra.shownLanguage
                = QStringLiteral("%1 \u2192 %2")
                      .arg(extra.renamedFrom, tables_.languages[row.language].shown);
        extras_.push_back(std::move(extra));
        row.extra = qint32(extras_.size() - 1);
    }
    return row;
}

void ReviewModel::setProposals(
    QList<qet::Proposal> proposals, const QString& root, const LanguageText& languageText)
{
    beginResetModel();
    // All three go together, since an index left in a row would point to another entry or past the
    // end of a new table.
    rows_ = {};
    tables_ = {};
    extras_ = {};
    const QDir base(root);
    std::vector<Row> rows;
    rows.reserve(size_t(proposals.size()));
    // Looping over a non-const list detaches it from any copy the caller still holds, so the moves
    // empty only this one.
    for (qet::Proposal& proposal : proposals)
        rows.push_back(makeRow(std::move(proposal), base, languageText));
    proposals = {};
    rows_ = std::move(rows);
    endResetModel();
}

int ReviewModel::replaceProposals(const std::function<bool(const qet::Proposal&)>& drop,
    QList<qet::Proposal> added, const QString& root, const LanguageText& languageText)
{
    beginResetModel();
    // The tables and side records are not emptied here, because the rows that stay still point
    // into them. Entries that only dropped rows used are left behind, so a table entry does not
    // prove that a row uses it.
    std::vector<Row> rows;
    rows.reserve(rows_.size() + size_t(added.size()));
    for (Row& row : rows_) {
        // `drop` sees the proposed name and the present tick, not the typed name. A row that stays
        // is moved whole, with its edit and its indexes.
        if (!drop(proposalAt(row)))
            rows.push_back(std::move(row));
    }
    const int kept = int(rows.size());
    // Used only for paths that are new to the table; a known file keeps the shown path made from
    // the earlier root, so the root should be the same one.
    const QDir base(root);
    for (qet::Proposal& proposal : added)
        rows.push_back(makeRow(std::move(proposal), base, languageText));
    // A file's renames stand before its new names, as they are done first.
    std::stable_sort(rows.begin(), rows.end(), [this](const Row& a, const Row& b) {
        // Comparing paths alone lets the stable sort keep the order within a file: rows a, c with
        // b, a added become a, a, b, c, the older a first.
        return tables_.files[a.file].path < tables_.files[b.file].path;
    });
    rows_ = std::move(rows);
    endResetModel();
    return kept;
}

void ReviewModel::clear()
{
    beginResetModel();
    rows_ = {};
    tables_ = {};
    extras_ = {};
    endResetModel();
}

QList<qet::Proposal> ReviewModel::reviewed() const
{
    QList<qet::Proposal> reviewed;
    reviewed.reserve(qsizetype(rows_.size()));
    // Every row is given, in row order, with the accepted flag telling which to write. An edited
    // row keeps its proposal's origin here, though the table shows it as reviewed.
    for (const Row& row : rows_) {
        qet::Proposal proposal = proposalAt(row);
        if (!isRename(row))
            proposal.name = TrimControl(name(row));
        // Replaces the warning from proposalAt, which is the one against the proposed name.
        proposal.warning = warningOf(row);
        proposal.accepted = writes(row);
        reviewed.append(std::move(proposal));
    }
    return reviewed;
}

int ReviewModel::acceptedCount() const
{
    return int(std::count_if(
        rows_.cbegin(), rows_.cend(), [this](const Row& row) { return writes(row); }));
}

void ReviewModel::setAllAccepted(bool accepted)
{
    // Without rows the last index below would be for row -1, which is not a valid one.
    if (rows_.empty())
        return;
    for (Row& row : rows_) {
        if (canTick(row))
            row.ticked = accepted;
    }
    Q_EMIT dataChanged(
        index(0, Accept), index(int(rows_.size()) - 1, Accept), { Qt::CheckStateRole });
}

void ReviewModel::setAccepted(const std::vector<int>& rows, bool accepted)
{
    // The bounds start crossed, so that the first ticked row sets both. For rows 7, 2 and 5 with 2
    // blocked, the signal covers 5 to 7; if all are blocked, `last` stays -1 and none is sent. The
    // row numbers are not checked and must be in range.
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
    // Goes by the rows and not by the table, which can still hold languages of dropped rows. A
    // flag per table entry saves comparing texts for each row.
    std::vector<bool> used(tables_.languages.size(), false);
    for (const Row& row : rows_)
        used[row.language] = true;
    QStringList codes;
    for (size_t i = 0; i < used.size(); ++i) {
        if (used[i])
            codes.append(tables_.languages[i].code);
    }
    // The table is in order of first appearance, not of the alphabet.
    codes.sort();
    return codes;
}

bool ReviewModel::rowContains(int r, const QString& text) const
{
    const Row& row = rows_[size_t(r)];
    // The path is searched as shown, without the root's own folders, and an edited name hides the
    // proposed one from the search.
    return tables_.files[row.file].shown.contains(text, Qt::CaseInsensitive)
        || shownLanguage(row).contains(text, Qt::CaseInsensitive)
        || row.source.contains(text, Qt::CaseInsensitive)
        || name(row).contains(text, Qt::CaseInsensitive);
}

const QString& ReviewModel::cellText(const Row& row, int column) const
{
    static const QString none;
    switch (column) {
    case Path:
        return tables_.files[row.file].shown;
    case Language:
        return shownLanguage(row);
    case Source:
        return row.source;
    case Name:
        return name(row);
    case Checks:
        return warningOf(row);
    // The tick has no text, and the origin's is made at each call and cannot be returned by
    // reference; sortText handles the origin before it comes here.
    default:
        return none;
    }
}

QString ReviewModel::sortText(int r, int column) const
{
    const Row& row = rows_[size_t(r)];
    if (column == Origin)
        return isEdited(row) ? EditedOriginText() : OriginText(originOf(row));
    return cellText(row, column);
}

bool ReviewModel::lessThan(int left, int right, int column) const
{
    const Row& a = rows_[size_t(left)];
    const Row& b = rows_[size_t(right)];
    // False sorts before true, so ascending order puts the unticked rows first.
    if (column == Accept)
        return a.ticked < b.ticked;
    // Compares the translated text, so the order follows what the person reads and not the order
    // of the enum.
    if (column == Origin)
        return sortText(left, column).compare(sortText(right, column), Qt::CaseInsensitive) < 0;
    return cellText(a, column).compare(cellText(b, column), Qt::CaseInsensitive) < 0;
}

std::vector<QString> ReviewModel::sortKeys(int column) const
{
    std::vector<QString> keys;
    // An empty result tells ReviewFilter::lessThan to compare through the model instead.
    if (column == Accept || column < 0 || column >= ColumnCount)
        return keys;
    keys.reserve(rows_.size());
    // Key r belongs to row r of this model, whatever the proxy shows, and the case is folded once
    // here rather than at each comparison.
    for (int r = 0; r < int(rows_.size()); ++r)
        keys.push_back(sortText(r, column).toCaseFolded());
    return keys;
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
    // Answered before the columns are told apart, so any cell of the row gives the code, the tick
    // column's included.
    if (role == kCodeRole)
        return tables_.languages[row.language].code;
    if (column == Accept)
        return role == Qt::CheckStateRole ? QVariant(row.ticked ? Qt::Checked : Qt::Unchecked)
                                          : QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Both roles give the same text, so an editor opens with the name as last typed.
        return sortText(index.row(), column);
    case Qt::ToolTipRole:
        // The cells are cut in the middle; the whole text is a hover away.
        if (column == Path)
            return QDir::toNativeSeparators(tables_.files[row.file].path);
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
        // An edit that comes to the proposed name is not checked: warningOf then ignores the typed
        // warning, so an old one does no harm.
        if (check_ && isEdited(row)) {
            qet::Proposal typed = proposalAt(row);
            typed.name = TrimControl(row.edited);
            // The warning was about the proposed name and must not reach the check as if it were
            // about this one.
            typed.warning.clear();
            QString warning = check_(typed);
            // A side record is made only when there is a warning to keep. One that exists is
            // written even with an empty warning, or the complaint about the previous text would
            // remain.
            if (row.extra < 0 && !warning.isEmpty()) {
                extras_.emplace_back();
                row.extra = qint32(extras_.size() - 1);
            }
            if (row.extra >= 0)
                extras_[size_t(row.extra)].typedWarning = std::move(warning);
        }
        // The range runs from Name over Origin to Checks, as an edit can change all three.
        Q_EMIT dataChanged(index, this->index(index.row(), Checks));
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
        // A blocked rename is shown disabled but can still be selected; setData refuses its tick
        // as well.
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
    // With no filter set all rows are shown, so the model can do them in one pass without mapping.
    if (!isFiltering()) {
        model_->setAllAccepted(accepted);
        return;
    }
    std::vector<int> rows;
    rows.reserve(size_t(rowCount()));
    // setAccepted takes rows of the model, and a sorted or filtered view numbers them otherwise:
    // its row 0 may be row 12 there.
    for (int r = 0; r < rowCount(); ++r)
        rows.push_back(mapToSource(index(r, 0)).row());
    model_->setAccepted(rows, accepted);
}

bool ReviewFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid())
        return false;
    // The exact language test comes before the text search, which may look through four texts.
    if (!language_.isEmpty() && model_->rowLanguage(sourceRow) != language_)
        return false;
    return text_.isEmpty() || model_->rowContains(sourceRow, text_);
}

// The keys are made once, so that a sort of many rows compares texts that lie together.
void ReviewFilter::sort(int column, Qt::SortOrder order)
{
    // Taken anew at each sort, so that edits made since the last one count.
    keys_ = model_->sortKeys(column);
    QSortFilterProxyModel::sort(column, order);
    // Dropped at once, since a later edit or a change of rows would leave them out of date;
    // comparisons outside this call go through the model.
    keys_ = {};
}

bool ReviewFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Both indexes are of the source model, which is why their rows fit the keys. The tick column
    // has no keys and takes the path below.
    if (!keys_.empty())
        return keys_[size_t(left.row())] < keys_[size_t(right.row())];
    return model_->lessThan(left.row(), right.row(), left.column());
}
