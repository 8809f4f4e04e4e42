#include "ui/collection/collection_page.h"

#include "core/dialogs.h"
#include "core/ini_file.h"
#include "core/safe_write.h"
#include "core/text.h"
#include "domain/memory/memory_opening.h"
#include "domain/runs/translation_run.h"
#include "domain/services/curl_transport.h"
#include "domain/services/service_factory.h"
#include "domain/settings/keep_list.h"
#include "domain/settings/settings.h"
#include "domain/terms/terms_file.h"
#include "domain/terms/terms_writer.h"
#include "ui/collection/language_names.h"
#include "ui/collection/review_model.h"
#include "ui/shell/coverage_chart.h"
#include "ui/shell/grid_helpers.h"
#include "ui/shell/widget_look.h"
#include "ui/shell/window_services.h"
#include "ui_collection_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTreeWidget>
#include <algorithm>
#include <atomic>

namespace {

constexpr int kPathRole = Qt::UserRole;
// An inconsistency's form: its term's index and its own.
constexpr int kTermRole = Qt::UserRole + 2;
constexpr int kFormRole = Qt::UserRole + 3;
constexpr int kListedUnreadable = 20;

const char* const kFolderRefused = QT_TRANSLATE_NOOP("CollectionPage",
    "The folder was not stored: its path holds a line break or another control "
    "character, which the INI file cannot hold.");
const char* const kLanguagesRefused = QT_TRANSLATE_NOOP("CollectionPage",
    "The choice of languages was not stored: a code holds a line break or another control "
    "character, which the INI file cannot hold.");

QString Plural(qsizetype count, const QString& one, const QString& many)
{
    return QStringLiteral("%1 %2").arg(QString::number(count), count == 1 ? one : many);
}

// The names a fill from `source` adds to the file: what it lacks, the source language aside.
int MissingToFill(const qet::ScannedFile& file, const QString& source)
{
    return int(file.missing.size()) - (file.missing.contains(source) ? 1 : 0);
}

int MissingToFill(const qet::ScanResult& scan, const QString& source)
{
    int count = 0;
    for (const qet::ScannedFile& file : scan.files)
        count += MissingToFill(file, source);
    return count;
}

// The folder a file counts for in the tree: its own folder, for a qet_directory as for an
// element; a folder that could not be read counts for itself.
QString FolderOf(const qet::ScannedFile& file)
{
    const QFileInfo info(file.path);
    if (file.failure && info.isDir())
        return QDir::cleanPath(file.path);
    return QDir::cleanPath(info.path());
}

bool IsBelow(const QString& path, const QString& folder)
{
    const QString clean = QDir::cleanPath(path);
    return clean == folder || clean.startsWith(folder + u'/');
}

} // namespace

CollectionPage::CollectionPage(WindowServices& services, const LanguageList& languages,
    const ProgramFiles& files, const QString& programDir, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CollectionPage>())
    , services_(services)
    , languages_(languages)
    , files_(files)
    , iniPath_(QDir::toNativeSeparators(files.settings))
    , programDir_(programDir)
    , journalFolder_(files.fillJournal)
{
    ui->setupUi(this);
    ApplyFontHeights(this);
    ui->tv_coll_tree->sortByColumn(0, Qt::AscendingOrder);
    ui->tv_coll_tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->tv_coll_tree->header()->setStretchLastSection(false);
    review_ = new ReviewModel(this);
    // A name a person types meets the checks a proposed one met.
    review_->setNameCheck([this](const qet::Proposal& typed) {
        return qet::NameWarning(typed, fillFrom_, fillTerms_);
    });
    reviewFilter_ = new ReviewFilter(review_, this);
    QTableView* table = ui->sg_coll_review;
    table->setModel(reviewFilter_);
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Path and name take the room the window gives; the other columns keep theirs.
    for (int column : { ReviewModel::Path, ReviewModel::Name })
        header->setSectionResizeMode(column, QHeaderView::Stretch);
    // Headers keep room for their text in every interface language.
    for (QHeaderView* view : { ui->tv_coll_tree->header(), header }) {
        const QAbstractItemModel* model = view->model();
        for (int c = 0; c < view->count(); ++c) {
            const int wanted = view->fontMetrics().horizontalAdvance(
                                   model->headerData(c, Qt::Horizontal).toString())
                + 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin)
                + view->style()->pixelMetric(QStyle::PM_HeaderMarkSize);
            // The review's narrow columns take just their text, leaving room for the names.
            if (view->sectionSize(c) < wanted || (view == header && c != ReviewModel::Path))
                view->resizeSection(c, wanted);
        }
    }
    // The review gets the larger part of the height; the person may move the border.
    ui->spl_coll_review->setStretchFactor(0, 1);
    ui->spl_coll_review->setStretchFactor(1, 2);
    ui->spl_coll_review->setCollapsible(1, false);
    table->verticalHeader()->hide();
    // Rows of one height need no measuring, however many there are.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The file order first; a third click on a header brings it back.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorClearable(true);
    table->setSortingEnabled(true);
    // The folder is chosen with the button; the field only shows it.
    ui->txt_coll_folder->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    ui->txt_coll_folder->setText(TrimControl(services_.elementsFolder()));
    showLanguageFilter();
    showLanguages();
    restoreChoices();
    connectControls();
}

CollectionPage::~CollectionPage()
{
    // Closing an open cell editor while the children go would reach a half-destroyed page.
    const auto children = findChildren<QObject*>();
    for (QObject* child : children)
        child->disconnect(this);
}

void CollectionPage::connectControls()
{
    connect(ui->btn_coll_choose, &QPushButton::clicked, this, &CollectionPage::chooseFolder);
    connect(ui->btn_coll_scan, &QPushButton::clicked, this, [this] { scanFolder(); });
    connect(ui->btn_coll_fill, &QPushButton::clicked, this, &CollectionPage::fillMissing);
    connect(ui->btn_coll_write, &QPushButton::clicked, this, &CollectionPage::writeReviewed);
    connect(ui->btn_coll_undo, &QPushButton::clicked, this, &CollectionPage::undoLastFill);
    connect(ui->btn_coll_terms, &QPushButton::clicked, this, &CollectionPage::makeTermsList);
    connect(
        ui->btn_coll_accept_all, &QPushButton::clicked, this, [this] { setShownAccepted(true); });
    connect(
        ui->btn_coll_reject_all, &QPushButton::clicked, this, [this] { setShownAccepted(false); });
    connect(ui->txt_coll_filter, &QLineEdit::textChanged, this,
        [this](const QString& text) { reviewFilter_->setText(TrimControl(text)); });
    connect(ui->cbo_coll_filter_lang, qOverload<int>(&QComboBox::currentIndexChanged), this,
        [this] { reviewFilter_->setLanguage(ui->cbo_coll_filter_lang->currentData().toString()); });
    connect(
        ui->tv_coll_tree, &QTreeWidget::itemSelectionChanged, this, &CollectionPage::showCoverage);
    connect(ui->btn_coll_unify, &QPushButton::clicked, this, &CollectionPage::unifySelectedForm);
    connect(ui->tv_coll_inconsistent, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> selected = ui->tv_coll_inconsistent->selectedItems();
        ui->btn_coll_unify->setEnabled(
            !selected.isEmpty() && selected.first()->data(0, kFormRole).isValid());
    });
    // The choices are stored as they are made, so that the next start finds them.
    connect(ui->lst_coll_languages, &QListWidget::itemChanged, this, [this] {
        storeChoice(kCollectionLanguagesKey, tickedCodes().join(u','), kLanguagesRefused);
    });
    connect(ui->cbo_coll_source, qOverload<int>(&QComboBox::activated), this,
        [this] { storeChoice(kCollectionSourceKey, sourceCode(), kLanguagesRefused); });
}

// Every language of the list, ticked; the source language is looked for but never filled.
void CollectionPage::showLanguages()
{
    ui->lst_coll_languages->clear();
    for (const Language& record : languages_) {
        auto* item
            = new QListWidgetItem(ShownLanguage(record.code, languages_), ui->lst_coll_languages);
        item->setData(Qt::UserRole, record.code);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        item->setToolTip(item->text());
    }
    // Wide enough for the names, so that none needs a sideways scroll; a very long one is cut
    // with its full text in the tooltip, as the tree beside it needs the room more.
    QListWidget* list = ui->lst_coll_languages;
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
    const int wanted = list->sizeHintForColumn(0) + 2 * list->frameWidth()
        + list->verticalScrollBar()->sizeHint().width() + 4;
    list->setFixedWidth(std::clamp(wanted, 150, 210));
}

// Every language of the list, once; a source the list does not hold is offered all the same,
// as the fill still reads it.
void CollectionPage::showSources(const QString& chosen)
{
    QComboBox* box = ui->cbo_coll_source;
    box->clear();
    for (const Language& record : languages_) {
        if (box->findData(record.code) < 0)
            box->addItem(ShownLanguage(record.code, languages_), record.code);
    }
    if (box->findData(chosen) < 0)
        box->insertItem(0, chosen, chosen);
    box->setCurrentIndex(box->findData(chosen));
}

// The folder, the ticked languages and the source as the page was left; what was never stored
// stays as on a first start.
void CollectionPage::restoreChoices()
{
    IniFile ini;
    // A file that cannot be read was told at start-up.
    if (!ini.load(iniPath_))
        ini = IniFile();
    const QString folder = TrimControl(ini.value(kCollectionSection, kCollectionFolderKey));
    if (!folder.isEmpty()) {
        folderChosen_ = true;
        ui->txt_coll_folder->setText(folder);
    }
    QStringList ticked;
    for (const QString& code :
        ini.value(kCollectionSection, kCollectionLanguagesKey).split(u',', Qt::SkipEmptyParts))
        ticked.append(code.trimmed());
    if (!ticked.isEmpty()) {
        for (int i = 0; i < ui->lst_coll_languages->count(); ++i) {
            QListWidgetItem* item = ui->lst_coll_languages->item(i);
            item->setCheckState(
                ticked.contains(item->data(Qt::UserRole).toString()) ? Qt::Checked : Qt::Unchecked);
        }
    }
    const QString source = ini.value(kCollectionSection, kCollectionSourceKey).trimmed();
    showSources(source.isEmpty() ? QStringLiteral("en") : source);
}

// Stores one choice of the page as the Setup page stores its settings: a value the file cannot
// hold is refused with `refused`, and a file that cannot be written is told.
void CollectionPage::storeChoice(const QString& key, const QString& value, const char* refused)
{
    const Result<void> stored = WriteSetting(iniPath_, kCollectionSection, key, value);
    if (!stored)
        services_.dialogs().message(Dialogs::Kind::Warning, kMessageTitle,
            stored.failure().kind == Failure::Kind::Invalid ? tr(refused) : IniErrorMessage());
}

QString CollectionPage::sourceCode() const
{
    const QString code = ui->cbo_coll_source->currentData().toString();
    return code.isEmpty() ? QStringLiteral("en") : code;
}

// The Setup page may have changed the elements folder since this page last showed.
void CollectionPage::showEvent(QShowEvent* event)
{
    if (!folderChosen_)
        ui->txt_coll_folder->setText(TrimControl(services_.elementsFolder()));
    QWidget::showEvent(event);
}

QString CollectionPage::rootFolder() const
{
    const QString folder = TrimControl(ui->txt_coll_folder->text());
    return folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

// The tree's selected folder when the scope says so and the tree is of this root.
QString CollectionPage::scopeFolder() const
{
    if (ui->rb_coll_selected->isChecked() && scannedRoot_ == rootFolder()) {
        const QList<QTreeWidgetItem*> selected = ui->tv_coll_tree->selectedItems();
        if (!selected.isEmpty())
            return selected.first()->data(0, kPathRole).toString();
    }
    return rootFolder();
}

QStringList CollectionPage::tickedCodes() const
{
    QStringList codes;
    for (int i = 0; i < ui->lst_coll_languages->count(); ++i) {
        const QListWidgetItem* item = ui->lst_coll_languages->item(i);
        const QString code = item->data(Qt::UserRole).toString();
        if (item->checkState() == Qt::Checked && !codes.contains(code))
            codes.append(code);
    }
    return codes;
}

bool CollectionPage::checkReady(const QStringList& codes)
{
    QString problem;
    const QString root = rootFolder();
    if (root.isEmpty())
        problem = tr("Please choose the elements folder first.");
    else if (!QFileInfo(root).isDir())
        problem = tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(root));
    else if (codes.isEmpty())
        problem = tr("Please tick at least one language.");
    if (problem.isEmpty())
        return true;
    services_.dialogs().message(Dialogs::Kind::Notice, kMessageTitle, problem);
    return false;
}

void CollectionPage::chooseFolder()
{
    const QString start = rootFolder().isEmpty() ? programDir_ : rootFolder();
    const std::optional<QString> chosen
        = services_.dialogs().chooseFolder(start, tr("Select the folder of the collection."));
    if (!chosen)
        return;
    const QString folder = QDir::cleanPath(*chosen);
    if (!mayDropReview(folder))
        return;
    const Result<void> stored
        = WriteSetting(iniPath_, kCollectionSection, kCollectionFolderKey, folder);
    // Refused like a cancel, as on the Setup page: nothing uses a path the file cannot hold.
    if (!stored && stored.failure().kind == Failure::Kind::Invalid) {
        services_.dialogs().message(Dialogs::Kind::Warning, kMessageTitle, tr(kFolderRefused));
        return;
    }
    folderChosen_ = true;
    // The review belongs to the folder it was proposed for.
    if (folder != rootFolder())
        showProposals({});
    ui->txt_coll_folder->setText(folder);
    if (!stored)
        services_.dialogs().message(Dialogs::Kind::Warning, kMessageTitle, IniErrorMessage());
}

// Whether the review may go for the other `folder`: asked when it holds names a write would write.
bool CollectionPage::mayDropReview(const QString& folder)
{
    CommitOpenEditor(ui->sg_coll_review);
    const int accepted = unwrittenAcceptedCount();
    if (accepted == 0 || folder == rootFolder())
        return true;
    return services_.dialogs().message(Dialogs::Kind::Question, kMessageTitle,
        tr("The review holds %1 not written yet.\nSwitch to %2 and drop the review?")
            .arg(Plural(accepted, tr("accepted proposal"), tr("accepted proposals")),
                QDir::toNativeSeparators(folder)));
}

int CollectionPage::unwrittenAcceptedCount() const { return review_->acceptedCount(); }

CollectionPage::RunEnd CollectionPage::runOffThread(
    const std::function<void(const qet::FillControl&)>& work,
    const std::function<void()>& cancelAlso)
{
    ScopedRunGuard scope(services_, window());
    std::atomic_bool cancel { false };
    // Reports go through `context`: those still queued when it goes are dropped.
    QObject context;
    std::atomic_int shown { -1 };
    qet::FillControl control;
    control.cancel = &cancel;
    control.progress = [&](const qet::FillProgress& progress) {
        // One report per phase and percent: a scan of thousands of files would flood the queue.
        const int percent
            = progress.total > 0 ? int(qint64(progress.done) * 100 / progress.total) : 100;
        const int key = int(progress.phase) * 1000 + percent;
        if (shown.exchange(key) == key)
            return;
        QMetaObject::invokeMethod(
            &context, [this, progress] { showProgress(progress); }, Qt::QueuedConnection);
    };
    ui->btn_coll_cancel->setEnabled(true);
    ui->pb_coll_progress->setValue(0);
    scope.guard().setCancelWidget(ui->btn_coll_cancel);
    scope.guard().setCancelHandler([&] {
        cancel = true;
        if (cancelAlso)
            cancelAlso();
    });
    RunWhileResponsive([&] { work(control); });
    scope.guard().setCancelHandler({});
    ui->btn_coll_cancel->setEnabled(false);
    RunEnd end;
    end.cancelled = cancel.load();
    end.pendingClose = scope.end();
    return end;
}

void CollectionPage::showProgress(const qet::FillProgress& progress)
{
    ui->pb_coll_progress->setMaximum(qMax(progress.total, 1));
    ui->pb_coll_progress->setValue(progress.total > 0 ? progress.done : 1);
    services_.setPanelText(3,
        tr("%1: %2 of %3")
            .arg(qet::PhaseName(progress.phase))
            .arg(progress.done)
            .arg(progress.total));
}

void CollectionPage::scanFolder(bool quiet)
{
    if (services_.runUnderWay())
        return;
    const QStringList codes = tickedCodes();
    if (!checkReady(codes))
        return;
    const QString root = rootFolder();
    qet::ScanOptions options;
    options.elements = ui->cb_coll_elements->isChecked();
    options.languages = codes;
    qet::ScanResult scan;
    const RunEnd end = runOffThread([&](const qet::FillControl& control) {
        options.cancel = control.cancel;
        options.progress = [&control](int done, int total) {
            control.progress({ qet::FillProgress::Phase::Scan, done, total });
        };
        scan = qet::ScanCollection({ root }, options);
    });
    if (end.cancelled || scan.cancelled) {
        services_.showStatusMessage(tr("scan cancelled"));
    } else {
        scan_ = std::move(scan);
        scannedRoot_ = root;
        scannedCodes_ = codes;
        scannedSource_ = sourceCode();
        scannedElements_ = options.elements;
        const int missing = showScan();
        services_.showStatusMessage(tr("scan finished: %1, %2 missing")
                                        .arg(Plural(scan_.files.size(), tr("file"), tr("files")))
                                        .arg(missing));
        if (!quiet)
            reportUnreadable();
    }
    services_.finishPendingClose(end.pendingClose);
}

// The tree, the coverage, the forms and the counts of the scan; gives the names missing.
int CollectionPage::showScan()
{
    // A scan is about coverage again: the overview takes its share back.
    QSplitter* split = ui->spl_coll_review;
    if (split->sizes().value(0) == 0)
        split->setSizes({ split->height() / 3, split->height() - split->height() / 3 });
    showTree();
    inconsistencies_
        = qet::FindInconsistencies(qet::NameUses(scan_, scannedSource_, scannedCodes_));
    showInconsistencies();
    const int missing = MissingToFill(scan_, scannedSource_);
    services_.setPanelText(1, tr("Files:  %1").arg(scan_.files.size()));
    services_.setPanelText(2, tr("Missing:  %1").arg(missing));
    return missing;
}

// The touched files of the scanned folder, read again as the scan read them; on the worker.
qet::ScanResult CollectionPage::scanFiles(const QStringList& paths) const
{
    QStringList touched;
    for (const QString& path : paths) {
        const bool element = path.endsWith(QLatin1String(".elmt"), Qt::CaseInsensitive);
        if (!scannedRoot_.isEmpty() && IsBelow(path, scannedRoot_)
            && (scannedElements_ || !element))
            touched.append(path);
    }
    if (touched.isEmpty())
        return {};
    qet::ScanOptions options;
    options.elements = scannedElements_;
    options.languages = scannedCodes_;
    return qet::ScanCollection(touched, options);
}

void CollectionPage::showRecount(const qet::ScanResult& fresh)
{
    if (fresh.files.isEmpty())
        return;
    QHash<QString, qsizetype> known;
    for (qsizetype i = 0; i < scan_.files.size(); ++i)
        known.insert(QDir::cleanPath(scan_.files.at(i).path), i);
    bool added = false;
    for (const qet::ScannedFile& file : fresh.files) {
        const auto found = known.constFind(QDir::cleanPath(file.path));
        if (found != known.constEnd()) {
            scan_.files[*found] = file;
        } else {
            scan_.files.append(file);
            added = true;
        }
    }
    if (added)
        std::sort(scan_.files.begin(), scan_.files.end(),
            [](const qet::ScannedFile& a, const qet::ScannedFile& b) { return a.path < b.path; });
    showScan();
}

// Unreadable files are told, never passed over; so are the links the scan did not follow.
void CollectionPage::reportUnreadable()
{
    const auto listed = [this](QStringList lines) {
        const qsizetype count = lines.size();
        if (count > kListedUnreadable) {
            lines = lines.mid(0, kListedUnreadable);
            lines.append(tr("... and %1 more").arg(count - kListedUnreadable));
        }
        return lines.join(u'\n');
    };
    QStringList unreadable;
    for (const qet::ScannedFile& file : scan_.files) {
        if (file.failure)
            unreadable.append(file.failure->detail);
    }
    QStringList skipped;
    for (const qet::ScanSkip& skip : scan_.skipped)
        skipped.append(tr("%1: skipped: %2").arg(QDir::toNativeSeparators(skip.path), skip.reason));
    QStringList parts;
    if (!unreadable.isEmpty())
        parts.append(
            tr("%1 could not be read:\n%2")
                .arg(Plural(unreadable.size(), tr("file"), tr("files")), listed(unreadable)));
    if (!skipped.isEmpty())
        parts.append(tr("%1 not followed:\n%2")
                         .arg(Plural(skipped.size(), tr("link"), tr("links")), listed(skipped)));
    if (!parts.isEmpty())
        services_.dialogs().message(Dialogs::Kind::Warning, kMessageTitle, parts.join(u"\n\n"));
}

// One item per folder that holds a file, and the folders between it and the root; each
// counts the files and missing names of everything below it.
void CollectionPage::showTree()
{
    QTreeWidget* tree = ui->tv_coll_tree;
    tree->setSortingEnabled(false);
    tree->clear();
    QHash<QString, QTreeWidgetItem*> items;
    QHash<QTreeWidgetItem*, QPair<int, int>> counts; // files, missing names
    auto* top = new QTreeWidgetItem(tree, { QDir::toNativeSeparators(scannedRoot_) });
    top->setData(0, kPathRole, scannedRoot_);
    items.insert(scannedRoot_, top);
    const std::function<QTreeWidgetItem*(const QString&)> itemFor
        = [&](const QString& folder) -> QTreeWidgetItem* {
        if (QTreeWidgetItem* known = items.value(folder))
            return known;
        const QString parentFolder = QFileInfo(folder).path();
        QTreeWidgetItem* parent = IsBelow(parentFolder, scannedRoot_) ? itemFor(parentFolder) : top;
        auto* item = new QTreeWidgetItem(parent, { QFileInfo(folder).fileName() });
        item->setData(0, kPathRole, folder);
        items.insert(folder, item);
        return item;
    };
    for (const qet::ScannedFile& file : scan_.files) {
        const QString folder = FolderOf(file);
        QTreeWidgetItem* item = IsBelow(folder, scannedRoot_) ? itemFor(folder) : top;
        if (file.failure)
            item->setToolTip(0, file.failure->detail);
        for (QTreeWidgetItem* up = item; up; up = up->parent()) {
            ++counts[up].first;
            counts[up].second += MissingToFill(file, scannedSource_);
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        it.key()->setData(1, Qt::DisplayRole, it.value().first);
        it.key()->setData(2, Qt::DisplayRole, it.value().second);
    }
    tree->setSortingEnabled(true);
    tree->sortByColumn(0, Qt::AscendingOrder);
    top->setExpanded(true);
    tree->setCurrentItem(top);
    showCoverage();
}

// Each source text and language with more than one form; under it each form with its count,
// the majority first, and under that its files.
void CollectionPage::showInconsistencies()
{
    QTreeWidget* tree = ui->tv_coll_inconsistent;
    tree->clear();
    const QDir root(scannedRoot_);
    for (int t = 0; t < inconsistencies_.size(); ++t) {
        const qet::Inconsistency& term = inconsistencies_.at(t);
        auto* top = new QTreeWidgetItem(tree, { term.source, term.lang });
        int files = 0;
        for (int f = 0; f < term.forms.size(); ++f) {
            const qet::NameForm& form = term.forms.at(f);
            auto* item = new QTreeWidgetItem(
                top, { form.text, term.lang, QString::number(form.paths.size()) });
            item->setData(0, kTermRole, t);
            item->setData(0, kFormRole, f);
            for (const QString& path : form.paths) {
                auto* file = new QTreeWidgetItem(
                    item, { QDir::toNativeSeparators(root.relativeFilePath(path)) });
                file->setToolTip(0, QDir::toNativeSeparators(path));
            }
            files += int(form.paths.size());
        }
        top->setText(2, QString::number(files));
    }
    tree->resizeColumnToContents(1);
    ui->btn_coll_unify->setEnabled(false);
}

// The selected form, proposed for every file of its term that names it otherwise; the
// proposals join the review, which writes and undoes them as a fill's.
void CollectionPage::unifySelectedForm()
{
    const QList<QTreeWidgetItem*> selected = ui->tv_coll_inconsistent->selectedItems();
    if (selected.isEmpty() || !selected.first()->data(0, kFormRole).isValid())
        return;
    const int t = selected.first()->data(0, kTermRole).toInt();
    const int f = selected.first()->data(0, kFormRole).toInt();
    if (t < 0 || t >= inconsistencies_.size())
        return;
    CommitOpenEditor(ui->sg_coll_review);
    // Reviewed rows keep what the user made of them; an earlier choice for this term gives way.
    const qet::Inconsistency& term = inconsistencies_.at(t);
    const QList<qet::Proposal> unified = qet::UnifyProposals(term, f);
    const int kept = review_->replaceProposals(
        [&](const qet::Proposal& proposal) {
            return proposal.origin == qet::ProposalOrigin::Unified && proposal.lang == term.lang
                && proposal.source == term.source;
        },
        unified, reviewRoot(),
        [this](const QString& code) { return ShownLanguage(code, languages_); });
    if (kept == 0) {
        fillRoot_ = scannedRoot_;
        fillFinishes_ = true;
        fillFrom_ = scannedSource_;
        fillTerms_.reset();
    }
    showLanguageFilter();
    services_.setPanelText(1, tr("Proposed:  %1").arg(review_->rowCount()));
    services_.showStatusMessage(
        tr("proposed %1 to unify").arg(Plural(unified.size(), tr("name"), tr("names"))));
}

// Bars for the selected folder, or the whole scan.
void CollectionPage::showCoverage()
{
    QString folder = scannedRoot_;
    const QList<QTreeWidgetItem*> selected = ui->tv_coll_tree->selectedItems();
    if (!selected.isEmpty())
        folder = selected.first()->data(0, kPathRole).toString();
    QList<CoverageChart::Bar> bars;
    for (const QString& code : scannedCodes_)
        bars.append({ code, 0, 0 });
    for (const qet::ScannedFile& file : scan_.files) {
        if (file.failure || !IsBelow(FolderOf(file), folder))
            continue;
        for (CoverageChart::Bar& bar : bars) {
            ++bar.total;
            if (file.present.contains(bar.code))
                ++bar.named;
        }
    }
    ui->ch_coll_coverage->setBars(bars);
}

void CollectionPage::fillMissing()
{
    if (services_.runUnderWay())
        return;
    const std::optional<FillRequest> request = fillRequest();
    if (!request)
        return;
    IniFile ini;
    if (const Result<void> loaded = ini.load(iniPath_); !loaded && QFileInfo::exists(iniPath_)) {
        services_.dialogs().message(Dialogs::Kind::Warning, kMessageTitle, loaded.failure().detail);
        return;
    }
    const ServiceSettings settings = ReadServiceSettings(ini);
    FillRequest asked = *request;
    asked.memoryPath = MemoryPath(files_, ini);
    const Result<QSet<QString>> keep = ReadKeepSetting(ini, iniPath_);
    if (!keep.ok()) {
        services_.dialogs().message(Dialogs::Kind::Warning, kMessageTitle, keep.failure().detail);
        return;
    }
    asked.keep = keep.value();
    const Result<std::shared_ptr<const TermsFile>> terms = ReadChosenTerms(ini, iniPath_);
    if (!terms.ok()) {
        services_.dialogs().message(Dialogs::Kind::Warning, kMessageTitle, terms.failure().detail);
        return;
    }
    if (const std::shared_ptr<const TermsFile>& file = terms.value()) {
        asked.terms = std::shared_ptr<const TermList>(file, &file->terms);
        if (!file->warnings.isEmpty())
            services_.dialogs().message(
                Dialogs::Kind::Warning, kMessageTitle, file->warnings.join(u'\n'));
    }
    HttpSession session;
    // The worker asks for the service only when the memory leaves names to it; the key is read
    // here, on the window's thread, all the same.
    QObject here;
    CollectionRun engine(MadeOnThreadOf(
        &here, [&settings, &session] { return MakeService(settings, QString(), session); }));
    FillProposal found;
    fillFrom_ = asked.from;
    fillTerms_ = asked.terms;
    const RunEnd end = runOffThread(
        [&](const qet::FillControl& control) { found = ProposeFill(asked, engine, control); },
        [&] {
            session.cancel();
            engine.cancel();
        });
    showFill(asked.folder, found, end);
}

// The fill of the scope's folder for the ticked languages; nullopt after telling why there is
// none.
std::optional<FillRequest> CollectionPage::fillRequest()
{
    const QStringList codes = tickedCodes();
    if (!checkReady(codes))
        return std::nullopt;
    FillRequest request;
    request.from = sourceCode();
    for (const QString& code : codes) {
        if (code != request.from)
            request.targets.append(code);
    }
    if (request.targets.isEmpty()) {
        services_.dialogs().message(Dialogs::Kind::Notice, kMessageTitle,
            tr("Please tick a language to fill besides %1.").arg(request.from));
        return std::nullopt;
    }
    request.folder = scopeFolder();
    request.elements = ui->cb_coll_elements->isChecked();
    // The known wrong codes are offered for renaming, and what a rename brings is not filled.
    request.renameKnownCodes = true;
    return request;
}

// The proposals for review, and what the user should know of them.
void CollectionPage::showFill(const QString& folder, FillProposal& found, const RunEnd& end)
{
    const qet::ProposalRun& proposed = found.run.proposed;
    fillRoot_ = folder;
    // A stop leaves names to ask for: the fill that goes on later is part of this one.
    fillFinishes_ = !found.run.noService && !proposed.stoppedBy;
    if (end.cancelled) {
        showProposals({});
        services_.showStatusMessage(tr("fill cancelled"));
        services_.dialogs().message(Dialogs::Kind::Information, kMessageTitle,
            tr("The fill was cancelled; nothing was written. The names that came "
               "back are in the memory, so the next fill does not ask for them "
               "again."));
        services_.finishPendingClose(end.pendingClose);
        return;
    }
    const QStringList notes = fillNotes(found);
    const int fromMemory = proposed.fromMemory;
    // Filtered in place: a copy of a large collection's proposals would add to the peak.
    QList<qet::Proposal> proposals = std::move(found.run.proposed.proposals);
    found.run.proposed.proposals = {};
    // A copy of the source is not offered: it is never written.
    proposals.removeIf([](const qet::Proposal& proposal) {
        return proposal.origin == qet::ProposalOrigin::Kept
            || proposal.origin == qet::ProposalOrigin::Same;
    });
    // What the review does not need goes before its rows are made, for a large collection.
    found.scan.files = {};
    found.plan.files = {};
    // A file's renames stand before its new names, as they are done first. Both lists come
    // sorted by path, so the few renames are merged in rather than the whole sorted again.
    const auto before = [](const qet::Proposal& a, const qet::Proposal& b) {
        if (a.path != b.path)
            return a.path < b.path;
        return a.origin == qet::ProposalOrigin::Renamed && b.origin != qet::ProposalOrigin::Renamed;
    };
    const qsizetype named = proposals.size();
    proposals.append(std::move(found.renames));
    found.renames = {};
    const auto middle = proposals.begin() + named;
    if (std::is_sorted(proposals.begin(), middle, before)
        && std::is_sorted(middle, proposals.end(), before))
        std::inplace_merge(proposals.begin(), middle, proposals.end(), before);
    else
        std::stable_sort(proposals.begin(), proposals.end(), before);
    showProposals(std::move(proposals));
    const int count = review_->rowCount();
    services_.setPanelText(1, tr("Proposed:  %1").arg(count));
    services_.showStatusMessage(tr("fill proposed %1 (%2 from the memory)")
                                    .arg(Plural(count, tr("name"), tr("names")))
                                    .arg(fromMemory));
    if (!notes.isEmpty())
        services_.dialogs().message(Dialogs::Kind::Warning, kMessageTitle, notes.join(u'\n'));
    else if (count == 0)
        services_.dialogs().message(Dialogs::Kind::Information, kMessageTitle,
            tr("Nothing is missing: every file names every ticked language."));
    services_.finishPendingClose(end.pendingClose);
}

// What a fill left out or could not do, one line each.
QStringList CollectionPage::fillNotes(const FillProposal& found) const
{
    const qet::FillPlan& plan = found.plan;
    const qet::ProposalRun& proposed = found.run.proposed;
    QStringList notes = found.memoryWarnings + proposed.warnings;
    int unreadable = 0;
    for (const qet::SkippedFile& skipped : plan.skipped)
        unreadable += skipped.unreadable ? 1 : 0;
    if (unreadable > 0)
        notes.append(tr("%1 could not be read.").arg(Plural(unreadable, tr("file"), tr("files"))));
    if (plan.skipped.size() > unreadable)
        notes.append(
            tr("%1 without a name in %2 left out.")
                .arg(Plural(plan.skipped.size() - unreadable, tr("file"), tr("files")), plan.from));
    if (!found.scan.skipped.isEmpty())
        notes.append(tr("%1 out of the folder not followed.")
                         .arg(Plural(found.scan.skipped.size(), tr("link"), tr("links"))));
    if (found.run.noService)
        notes.append(tr("No service could be asked: %1").arg(found.run.noService->detail));
    else if (proposed.stoppedBy)
        notes.append(tr("The service stopped the fill: %1 Fill again later to go on.")
                         .arg(proposed.stoppedBy->detail));
    if (!proposed.failed.isEmpty())
        notes.append(tr("%1 not found.")
                         .arg(Plural(proposed.failed.size(), tr("name was"), tr("names were"))));
    return notes;
}

QString CollectionPage::reviewRoot() const
{
    return scannedRoot_.isEmpty() ? rootFolder() : scannedRoot_;
}

void CollectionPage::showProposals(QList<qet::Proposal> proposals)
{
    review_->setProposals(std::move(proposals), reviewRoot(),
        [this](const QString& code) { return ShownLanguage(code, languages_); });
    QTableView* table = ui->sg_coll_review;
    table->resizeColumnToContents(ReviewModel::Accept);
    // Long languages and source texts are cut rather than crowd out the paths and names.
    const int room = table->viewport()->width();
    table->resizeColumnToContents(ReviewModel::Language);
    table->setColumnWidth(
        ReviewModel::Language, std::min(table->columnWidth(ReviewModel::Language), room / 7));
    table->resizeColumnToContents(ReviewModel::Source);
    table->setColumnWidth(
        ReviewModel::Source, std::min(table->columnWidth(ReviewModel::Source), room / 5));
    showLanguageFilter();
    // Proposals are what the page is for now: the review takes the whole height, and the
    // overview waits above the border, to be pulled down again, until the next scan.
    if (review_->rowCount(QModelIndex()) > 0)
        ui->spl_coll_review->setSizes({ 0, ui->spl_coll_review->height() });
}

// "all", then each language the review holds; the choice stays while its language does.
void CollectionPage::showLanguageFilter()
{
    QComboBox* box = ui->cbo_coll_filter_lang;
    const QString chosen = box->currentData().toString();
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItem(tr("all"), QString());
    for (const QString& code : review_->languageCodes())
        box->addItem(ShownLanguage(code, languages_), code);
    box->setCurrentIndex(std::max(box->findData(chosen), 0));
    reviewFilter_->setLanguage(box->currentData().toString());
}

// Only the rows in view, so that a filter picks what to accept or reject.
void CollectionPage::setShownAccepted(bool accepted)
{
    CommitOpenEditor(ui->sg_coll_review);
    reviewFilter_->setShownAccepted(accepted);
}

void CollectionPage::writeReviewed()
{
    if (services_.runUnderWay())
        return;
    CommitOpenEditor(ui->sg_coll_review);
    Dialogs& dialogs = services_.dialogs();
    if (review_->acceptedCount() == 0) {
        dialogs.message(Dialogs::Kind::Notice, kMessageTitle,
            tr("No proposal is accepted, so there is nothing to write."));
        return;
    }
    qet::WriteOptions options;
    options.from = fillFrom_;
    options.journalFolder = journalFolder_;
    options.root = fillRoot_;
    options.finishesFill = fillFinishes_;
    qet::WriteRun written;
    qet::ScanResult recounted;
    const RunEnd end = runOffThread([&](const qet::FillControl& control) {
        written = qet::WriteProposals(review_->reviewed(), options, control);
        QStringList touched;
        for (const qet::WrittenFile& file : written.written)
            touched.append(file.path);
        recounted = scanFiles(touched);
    });

    int names = 0;
    int renamed = 0;
    for (const qet::WrittenFile& file : written.written) {
        names += int(file.added.size());
        renamed += int(file.renamed.size());
    }
    QStringList lines;
    lines.append(tr("Wrote %1 in %2.")
                     .arg(Plural(names, tr("name"), tr("names")),
                         Plural(written.written.size(), tr("file"), tr("files"))));
    if (renamed > 0)
        lines.append(tr("Renamed %1.").arg(Plural(renamed, tr("code"), tr("codes"))));
    if (written.failure)
        lines.append(written.failure->detail);
    for (const qet::SkippedFile& refused : written.refused)
        lines.append(
            tr("%1: not written: %2").arg(QDir::toNativeSeparators(refused.path), refused.reason));
    if (end.cancelled)
        lines.append(tr("The writing was cancelled; Undo restores what was written."));
    else if (!written.journal.isEmpty())
        lines.append(tr("Undo restores the files as they were."));
    if (!written.written.isEmpty())
        showProposals({});
    services_.showStatusMessage(tr("wrote %1").arg(Plural(names, tr("name"), tr("names"))));
    const bool failed = written.failure || !written.refused.isEmpty();
    dialogs.message(failed ? Dialogs::Kind::Warning : Dialogs::Kind::Information, kMessageTitle,
        lines.join(u'\n'));
    showRecount(recounted);
    services_.finishPendingClose(end.pendingClose);
}

void CollectionPage::undoLastFill()
{
    if (services_.runUnderWay())
        return;
    qet::UndoRun undone;
    qet::ScanResult recounted;
    const RunEnd end = runOffThread([&](const qet::FillControl& control) {
        undone = qet::UndoLastFill(journalFolder_, control);
        recounted = scanFiles(undone.restored);
    });
    Dialogs& dialogs = services_.dialogs();
    if (undone.failure) {
        dialogs.message(Dialogs::Kind::Notice, kMessageTitle, undone.failure->detail);
        services_.finishPendingClose(end.pendingClose);
        return;
    }
    QStringList lines;
    lines.append(tr("Restored %1 of the fill of %2.")
                     .arg(Plural(undone.restored.size(), tr("file"), tr("files")),
                         undone.time.toLocalTime().toString(Qt::ISODate)));
    if (!undone.unchanged.isEmpty())
        lines.append(tr("%1 already as before.")
                         .arg(Plural(undone.unchanged.size(), tr("file was"), tr("files were"))));
    for (const qet::SkippedFile& skipped : undone.skipped)
        lines.append(
            tr("%1: not restored: %2").arg(QDir::toNativeSeparators(skipped.path), skipped.reason));
    services_.showStatusMessage(
        tr("restored %1").arg(Plural(undone.restored.size(), tr("file"), tr("files"))));
    dialogs.message(undone.skipped.isEmpty() ? Dialogs::Kind::Information : Dialogs::Kind::Warning,
        kMessageTitle, lines.join(u'\n'));
    showRecount(recounted);
    services_.finishPendingClose(end.pendingClose);
}

// The terms of the scope's folder in every language, written where the user says, as CSV or
// as TBX by the name's suffix.
void CollectionPage::makeTermsList()
{
    // The list takes every language: only the folder is to be checked.
    if (services_.runUnderWay() || !checkReady({ sourceCode() }))
        return;
    Dialogs& dialogs = services_.dialogs();
    const std::optional<QString> path
        = dialogs.saveFile({ QFileInfo(scopeFolder()).absolutePath(), tr("Make a terms list"),
            QStringLiteral("terms.csv"), tr("Terms list (*.csv *.tbx)|*.csv *.tbx") });
    if (!path
        || (QFileInfo::exists(*path)
            && !dialogs.message(Dialogs::Kind::Question, kMessageTitle,
                tr("The file already exists. Should the file be overwritten?"))))
        return;
    IniFile ini;
    if (!ini.load(iniPath_))
        ini = IniFile();
    TermsRequest request { scopeFolder(), ui->cb_coll_elements->isChecked(), {},
        MemoryPath(files_, ini) };
    request.options.from = sourceCode();
    TermsRun run;
    const RunEnd end = runOffThread(
        [&](const qet::FillControl& control) { run = CollectFolderTerms(request, control); });
    if (end.cancelled || run.scan.cancelled) {
        services_.showStatusMessage(tr("terms list cancelled"));
        services_.finishPendingClose(end.pendingClose);
        return;
    }
    const Result<void> written
        = WriteWholeFile(*path, TermsBytes(run.terms, TermsFormatOfPath(*path)));
    QStringList lines = run.warnings;
    int unreadable = 0;
    for (const qet::ScannedFile& file : run.scan.files)
        unreadable += file.failure ? 1 : 0;
    if (unreadable > 0)
        lines.append(tr("%1 could not be read.").arg(Plural(unreadable, tr("file"), tr("files"))));
    if (!written) {
        lines.prepend(tr("An error occurred while writing the file.\n\n%1")
                          .arg(QDir::toNativeSeparators(*path) + QStringLiteral(": ")
                              + written.failure().detail));
        dialogs.message(Dialogs::Kind::Error, kMessageTitle, lines.join(u'\n'));
    } else {
        const auto differ = std::count_if(run.terms.terms.cbegin(), run.terms.terms.cend(),
            [](const CollectedTerm& term) { return term.conflicts(); });
        lines.prepend(tr("Wrote %1 to %2.")
                          .arg(Plural(run.terms.terms.size(), tr("term"), tr("terms")),
                              QDir::toNativeSeparators(*path)));
        if (differ > 0)
            lines.insert(1,
                tr("Files name %1 differently: the other forms are noted beside the most "
                   "frequent one, for you to decide.")
                    .arg(Plural(differ, tr("term"), tr("terms"))));
        services_.showStatusMessage(
            tr("wrote %1").arg(Plural(run.terms.terms.size(), tr("term"), tr("terms"))));
        dialogs.message(unreadable > 0 ? Dialogs::Kind::Warning : Dialogs::Kind::Information,
            kMessageTitle, lines.join(u'\n'));
    }
    services_.finishPendingClose(end.pendingClose);
}
