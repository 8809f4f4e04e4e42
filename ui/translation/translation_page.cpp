#include "ui/translation/translation_page.h"

#include "core/dialogs.h"
#include "core/ini_file.h"
#include "core/platform.h"
#include "core/safe_write.h"
#include "core/text.h"
#include "domain/memory/translation_memory.h"
#include "domain/runs/run_engine.h"
#include "domain/runs/status_texts.h"
#include "domain/services/failure_text.h"
#include "domain/services/probe.h"
#include "domain/services/service_factory.h"
#include "domain/terms/terms_file.h"
#include "ui/shell/grid_helpers.h"
#include "ui/shell/widget_look.h"
#include "ui/shell/window_services.h"
#include "ui/translation/trans_grid.h"
#include "ui_translation_page.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableWidget>

namespace {

// Space toggles the tick of the current row when the tick column has the focus.
class TickKeyFilter : public QObject {
public:
    TickKeyFilter(QTableWidget* grid, std::function<void(int)> toggle)
        : QObject(grid)
        , grid_(grid)
        , toggle_(std::move(toggle))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != grid_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier
            || grid_->currentColumn() != kColSel || grid_->currentRow() < 0)
            return false;
        toggle_(grid_->currentRow());
        return true;
    }

private:
    QTableWidget* grid_;
    std::function<void(int)> toggle_;
};

const QString kTicksSection = QStringLiteral("translation");
const QString kUntickedKey = QStringLiteral("unticked");

// The probe waits up to its connect time-out; the window paints meanwhile.
bool ProbeWhileResponsive(const ServiceSettings& settings, RunInputGuard& guard)
{
    bool online = false;
    HttpSession probe;
    guard.setCancelHandler([&probe] { probe.cancel(); });
    RunWhileResponsive([&] { online = ServiceReachable(settings, &probe); });
    guard.setCancelHandler({});
    return online;
}

// A memory hit's tooltip: "from memory (reviewed)".
QString MemoryToolTip(const MemoryHit& hit)
{
    const char* origin = QT_TRANSLATE_NOOP("TranslationPage", "service");
    if (hit.origin == MemoryOrigin::Reviewed)
        origin = QT_TRANSLATE_NOOP("TranslationPage", "reviewed");
    else if (hit.origin == MemoryOrigin::Collection)
        origin = QT_TRANSLATE_NOOP("TranslationPage", "collection");
    return QCoreApplication::translate("TranslationPage", "from memory (%1)")
        .arg(QCoreApplication::translate("TranslationPage", origin));
}

// All that was sent failed for one cause, such as no TLS, and no row was translated otherwise:
// one message names it. `translated` counts the rows the memory filled too.
std::optional<Failure> CommonCause(const QList<Failure>& failures, int asked, int translated)
{
    if (asked == 0 || translated > 0 || failures.isEmpty())
        return std::nullopt;
    const Failure::Kind kind = failures.first().kind;
    if (kind == Failure::Kind::NotOffered || kind == Failure::Kind::Cancelled)
        return std::nullopt;
    for (const Failure& failure : failures) {
        if (failure.kind != kind)
            return std::nullopt;
    }
    return failures.first();
}

// QElectroTech cannot read a file with characters that XML cannot hold, and crashes on some.
bool NamesAllowExport(const QList<NameEntry>& entries, Dialogs& dialogs)
{
    const QString refusal = NonXmlEntriesMessage(entries);
    if (refusal.isEmpty())
        return true;
    dialogs.message(Dialogs::Kind::Error, kMessageTitle, refusal);
    return false;
}

} // namespace

TranslationPage::TranslationPage(WindowServices& services, const LanguageList& languages,
    const QString& iniPath, TranslationMemory* memory, NamesFiles files, const QString& programDir,
    const QString& userCode, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TranslationPage>())
    , services_(services)
    , languages_(languages)
    , iniPath_(iniPath)
    , memory_(memory)
    , programDir_(programDir)
    , files_(std::move(files))
{
    ui->setupUi(this);
    ApplyFontHeights(this);
    SetUpToolBar(ui->tb_pn00_translate);
    SetUpGrid(ui->sg_pn00_trans,
        { { 40, Qt::AlignCenter }, { 40, Qt::AlignCenter },
            { 110, Qt::AlignLeft | Qt::AlignVCenter }, { 425, Qt::AlignLeft | Qt::AlignVCenter } });
    // Codes such as nl_BE and names such as "Norwegian Bokmål" fit; the last column takes the
    // rest of the width.
    QTableWidget* grid = ui->sg_pn00_trans;
    const QFontMetrics metrics(grid->font());
    const int padding = 16;
    grid->setColumnWidth(kColLang,
        std::max(grid->columnWidth(kColLang),
            std::max(metrics.horizontalAdvance(QStringLiteral("nl_BE")),
                metrics.horizontalAdvance(QStringLiteral("pt_BR")))
                + padding));
    grid->setColumnWidth(kColLanguage,
        std::max(grid->columnWidth(kColLanguage),
            metrics.horizontalAdvance(QStringLiteral("Norwegian Bokmål")) + padding));
    // The stretched section never shrinks below the width it had, so it starts small.
    grid->setColumnWidth(kColTranslation, grid->horizontalHeader()->minimumSectionSize());
    grid->horizontalHeader()->setStretchLastSection(true);
    connectControls();
    setInitialSourceControls();
    showLanguages(userCode);
}

TranslationPage::~TranslationPage()
{
    // The base class destroys the children after this part of the page is gone, and that
    // closes an open cell editor, which commits it. Nothing they send may reach this part then.
    const auto children = findChildren<QObject*>();
    for (QObject* child : children) {
        child->disconnect(this);
        child->removeEventFilter(this);
    }
}

void TranslationPage::connectControls()
{
    for (QAction* action : ui->tb_pn00_translate->actions())
        connect(action, &QAction::triggered, this, &TranslationPage::runTranslationToolCommand);

    // Unchecked radio buttons raise nothing, as only a newly checked one counts as clicked.
    for (QRadioButton* rb : { ui->rb_trans_00, ui->rb_trans_01, ui->rb_trans_02 }) {
        connect(rb, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                chooseFieldToTranslate();
        });
    }
    // Changes from code count as clicks, so ticking a box from chooseFieldToTranslate enables its
    // field.
    for (QCheckBox* cb : { ui->cb_useit_00, ui->cb_useit_01, ui->cb_useit_02 })
        connect(cb, &QCheckBox::toggled, this, &TranslationPage::toggleFieldUse);
    for (QLineEdit* edit :
        { ui->txt_pn00_source_text_00, ui->txt_pn00_source_text_01, ui->txt_pn00_source_text_02 })
        edit->installEventFilter(this);

    // The tick items are not user-checkable, so a click anywhere in the cell toggles them.
    connect(ui->sg_pn00_trans, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == kColSel)
            toggleTick(row);
    });
    ui->sg_pn00_trans->installEventFilter(
        new TickKeyFilter(ui->sg_pn00_trans, [this](int row) { toggleTick(row); }));

    // A click on the Sel title ticks every row, or none when all are ticked.
    connect(ui->sg_pn00_trans->horizontalHeader(), &QHeaderView::sectionClicked, this,
        [this](int section) {
            if (section != kColSel)
                return;
            bool all = true;
            for (int row = 0; row < ui->sg_pn00_trans->rowCount(); ++row)
                all = all && IsRowTicked(ui->sg_pn00_trans, row);
            setAllTicks(!all);
        });
    ui->sg_pn00_trans->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->sg_pn00_trans, &QWidget::customContextMenuRequested, this,
        &TranslationPage::showGridMenu);
}

void TranslationPage::showGridMenu(const QPoint& pos)
{
    QMenu menu(this);
    bool anyFailed = false;
    for (int row = 0; row < ui->sg_pn00_trans->rowCount(); ++row)
        anyFailed = anyFailed || RowOriginOf(ui->sg_pn00_trans, row) == RowOrigin::Failed;
    const bool anySelected = !selectedRows().isEmpty();
    QAction* failed = menu.addAction(tr("Translate the failed rows again"));
    failed->setObjectName(QStringLiteral("act_translate_failed"));
    failed->setEnabled(anyFailed);
    connect(failed, &QAction::triggered, this, &TranslationPage::translateFailedAgain);
    QAction* again = menu.addAction(tr("Translate the selected rows again"));
    again->setObjectName(QStringLiteral("act_translate_selected"));
    again->setEnabled(anySelected);
    connect(again, &QAction::triggered, this, [this] { translateSelectedAgain(false); });
    QAction* fresh = menu.addAction(tr("Translate the selected rows again, ignoring memory"));
    fresh->setObjectName(QStringLiteral("act_translate_ignoring_memory"));
    fresh->setEnabled(anySelected);
    connect(fresh, &QAction::triggered, this, [this] { translateSelectedAgain(true); });
    menu.addSeparator();
    QAction* all = menu.addAction(tr("Select all"));
    all->setObjectName(QStringLiteral("act_select_all"));
    connect(all, &QAction::triggered, this, [this] { setAllTicks(true); });
    QAction* none = menu.addAction(tr("Select none"));
    none->setObjectName(QStringLiteral("act_select_none"));
    connect(none, &QAction::triggered, this, [this] { setAllTicks(false); });
    menu.exec(ui->sg_pn00_trans->viewport()->mapToGlobal(pos));
}

QList<int> TranslationPage::selectedRows() const
{
    QList<int> rows;
    const auto ranges = ui->sg_pn00_trans->selectedRanges();
    for (const QTableWidgetSelectionRange& range : ranges) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
            if (!rows.contains(row))
                rows.append(row);
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TranslationPage::translateFailedAgain()
{
    commitOpenEditor();
    RunRequest request;
    for (int row = 0; row < ui->sg_pn00_trans->rowCount(); ++row) {
        if (RowOriginOf(ui->sg_pn00_trans, row) == RowOrigin::Failed)
            request.rows.append(row);
    }
    if (!request.rows.isEmpty())
        runRows(request);
}

void TranslationPage::translateSelectedAgain(bool ignoreMemory)
{
    commitOpenEditor();
    RunRequest request;
    request.rows = selectedRows();
    request.ignoreMemory = ignoreMemory;
    if (!request.rows.isEmpty())
        runRows(request);
}

// Field 1 is translated and used; fields 2 and 3 are neither, and their edits are disabled.
void TranslationPage::setInitialSourceControls()
{
    ui->cb_useit_00->setChecked(true);
    ui->cb_useit_01->setChecked(false);
    ui->cb_useit_02->setChecked(false);
    ui->rb_trans_00->setChecked(true);
    for (QLineEdit* edit :
        { ui->txt_pn00_source_text_00, ui->txt_pn00_source_text_01, ui->txt_pn00_source_text_02 })
        edit->clear();
    ui->txt_pn00_source_text_00->setEnabled(true);
    ui->txt_pn00_source_text_01->setEnabled(false);
    ui->txt_pn00_source_text_02->setEnabled(false);
}

// The box is filled here and nowhere else; the grid gets one ticked, empty row per language.
void TranslationPage::showLanguages(const QString& userCode)
{
    clearSourceLanguages();
    const QStringList unticked = rememberedUnticked();
    int preselect = -1;
    for (int i = 0; i < languages_.size(); ++i) {
        const Language& record = languages_.at(i);
        ui->cbo_pn00_source_lang->addItem(record.nativeName,
            QVariant::fromValue(SourceLanguage(i, record.code, record.englishName)));
        if (record.code == userCode)
            preselect = i;
        const int row = ui->sg_pn00_trans->rowCount();
        ui->sg_pn00_trans->insertRow(row);
        SetTransRow(ui->sg_pn00_trans, row, !unticked.contains(record.code), record.code,
            record.englishName, QString());
    }
    ui->cbo_pn00_source_lang->setCurrentIndex(preselect);
}

// The languages unticked by the user, as the settings file keeps them across starts.
QStringList TranslationPage::rememberedUnticked() const
{
    IniFile ini;
    if (!ini.load(iniPath_))
        return {};
    return ini.value(kTicksSection, kUntickedKey).split(u',', Qt::SkipEmptyParts);
}

void TranslationPage::rememberTicks()
{
    QStringList unticked;
    for (int row = 0; row < ui->sg_pn00_trans->rowCount(); ++row) {
        if (!IsRowTicked(ui->sg_pn00_trans, row))
            unticked.append(CellText(ui->sg_pn00_trans, row, kColLang));
    }
    const QString value = unticked.join(u',');
    IniFile ini;
    if (!ini.load(iniPath_) || ini.value(kTicksSection, kUntickedKey) == value)
        return;
    // A code that the file cannot hold is not remembered; the ticks work all the same.
    if (!StorableInIni(value) || !ini.setValue(kTicksSection, kUntickedKey, value))
        return;
    (void)ini.save(iniPath_);
}

void TranslationPage::setAllTicks(bool ticked)
{
    for (int row = 0; row < ui->sg_pn00_trans->rowCount(); ++row)
        SetRowTicked(ui->sg_pn00_trans, row, ticked);
    rememberTicks();
}

int TranslationPage::languageCount() const { return ui->sg_pn00_trans->rowCount(); }

int TranslationPage::translationCount() const
{
    int count = 0;
    for (int row = 0; row < ui->sg_pn00_trans->rowCount(); ++row) {
        if (!TrimControl(CellText(ui->sg_pn00_trans, row, kColTranslation)).isEmpty())
            ++count;
    }
    return count;
}

void TranslationPage::commitOpenEditor() { CommitOpenEditor(ui->sg_pn00_trans); }

// The items own their SourceLanguage values; clearing the box releases them.
void TranslationPage::clearSourceLanguages() { ui->cbo_pn00_source_lang->clear(); }

void TranslationPage::focusFirstField() { ui->txt_pn00_source_text_00->setFocus(); }

void TranslationPage::setLanguages(const LanguageList& languages)
{
    QTableWidget* grid = ui->sg_pn00_trans;
    const QVariant chosen = ui->cbo_pn00_source_lang->currentData();
    const QString chosenCode = chosen.isValid() ? chosen.value<SourceLanguage>().code : QString();
    struct Kept {
        bool ticked;
        QString translation;
        bool typed;
    };
    QHash<QString, Kept> results;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QString translation = CellText(grid, row, kColTranslation);
        if (!translation.isEmpty())
            results.insert(CellText(grid, row, kColLang),
                { IsRowTicked(grid, row), translation, IsRowTyped(grid, row) });
    }
    languages_ = languages;
    DeleteRowsFrom(grid, 0);
    showLanguages(chosenCode);
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QString code = CellText(grid, row, kColLang);
        if (!results.contains(code))
            continue;
        const Kept& kept = results[code];
        SetTransRow(
            grid, row, kept.ticked, code, CellText(grid, row, kColLanguage), kept.translation);
        // Still the user's, so still unsaved.
        if (kept.typed)
            SetShownText(grid, row, QString());
    }
}

bool TranslationPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress
        && (watched == ui->txt_pn00_source_text_00 || watched == ui->txt_pn00_source_text_01
            || watched == ui->txt_pn00_source_text_02))
        handleSourceKeyPress(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

void TranslationPage::toggleTick(int row)
{
    SetRowTicked(ui->sg_pn00_trans, row, !IsRowTicked(ui->sg_pn00_trans, row));
    rememberTicks();
}

void TranslationPage::runTranslationToolCommand()
{
    commitOpenEditor();
    switch (sender()->property("Tag").toInt()) {
    case 0:
        translateSource();
        break;
    case 1:
        openNamesFile();
        break;
    case 8:
        cleanGrid();
        break;
    case 10:
        copyToFile();
        break;
    case 11:
        copyToClipboard();
        break;
    default:
        break;
    }
}

void TranslationPage::handleSourceKeyPress(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        translateSource();
}

void TranslationPage::chooseFieldToTranslate()
{
    const int k = sender()->property("Tag").toInt();
    QCheckBox* const useit[] = { ui->cb_useit_00, ui->cb_useit_01, ui->cb_useit_02 };
    if (k < 0 || k > 2)
        return;
    if (!useit[k]->isChecked())
        useit[k]->setChecked(true);
}

void TranslationPage::toggleFieldUse()
{
    auto* box = qobject_cast<QCheckBox*>(sender());
    const int k = box ? box->property("Tag").toInt() : -1;
    if (k < 0 || k > 2)
        return;
    QRadioButton* const trans[] = { ui->rb_trans_00, ui->rb_trans_01, ui->rb_trans_02 };
    QLineEdit* const edits[]
        = { ui->txt_pn00_source_text_00, ui->txt_pn00_source_text_01, ui->txt_pn00_source_text_02 };
    if (box->isChecked()) {
        edits[k]->setEnabled(true);
    } else if (trans[k]->isChecked()) {
        // The translated field cannot be taken out of use.
        box->setChecked(true);
        edits[k]->setEnabled(true);
    } else {
        edits[k]->setEnabled(false);
    }
}

void TranslationPage::translateSource()
{
    RunRequest request;
    // With a file open, only what it lacks is asked; else the grid is made afresh.
    request.rebuild = !document_;
    for (int row = 0; row < languageCount(); ++row) {
        if (!document_ || TrimControl(CellText(ui->sg_pn00_trans, row, kColTranslation)).isEmpty())
            request.rows.append(row);
    }
    runRows(request);
}

void TranslationPage::openNamesFile()
{
    const QString elements = TrimControl(services_.elementsFolder());
    const std::optional<QString> chosen = services_.dialogs().openFile(
        { elements.isEmpty() ? QFileInfo(programDir_).absoluteFilePath() : elements,
            tr("Open a qet_directory file or an element."), QString(),
            tr("qet_directory, elements|qet_directory *.elmt") });
    if (chosen)
        openPath(*chosen);
}

QString TranslationPage::openFilePath() const { return document_ ? document_->path() : QString(); }

void TranslationPage::openPath(const QString& path)
{
    if (services_.runUnderWay() || !files_.open)
        return;
    commitOpenEditor();
    Result<std::unique_ptr<NamesDocument>> opened = files_.open(path);
    if (!opened) {
        const Failure& failure = opened.failure();
        services_.dialogs().message(Dialogs::Kind::Error, kMessageTitle,
            tr("The file cannot be opened.\n\n%1")
                .arg(failure.detail.isEmpty() ? tr("%1: %2").arg(
                         QDir::toNativeSeparators(path), FailureReason(failure.kind))
                                              : failure.detail));
        return;
    }
    const QStringList unsaved = unsavedEdits();
    if (!unsaved.isEmpty()
        && !services_.dialogs().message(Dialogs::Kind::Question, kMessageTitle,
            tr("Names typed in the grid have not been saved: %1.\n\nDo you want to open %2 "
               "anyway? The typed names will be lost.")
                .arg(unsaved.join(QStringLiteral(", ")),
                    QDir::toNativeSeparators(opened.value()->path()))))
        return;
    document_ = std::move(opened).value();
    showDocument();
}

QStringList TranslationPage::unsavedEdits() const
{
    const QTableWidget* grid = ui->sg_pn00_trans;
    const QHash<QString, QString> file = fileNamesByCode();
    QStringList codes;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QString code = CellText(grid, row, kColLang);
        const QString text = CellText(grid, row, kColTranslation);
        if (IsRowTyped(grid, row) && !TrimControl(text).isEmpty()
            && !(file.contains(code) && file.value(code) == text))
            codes.append(code);
    }
    return codes;
}

// The open file's names, by code; empty without a file.
QHash<QString, QString> TranslationPage::fileNamesByCode() const
{
    QHash<QString, QString> byCode;
    if (document_) {
        for (const FileName& name : document_->names())
            byCode.insert(name.code, name.text);
    }
    return byCode;
}

// A row per list language: the file's name, marked, where it has one, else empty. The names
// read are the collection's answers for the source language's name.
void TranslationPage::showDocument()
{
    const QList<FileName> names = document_->names();
    const int kept = showFileNames(names);
    const bool sourceFound = takeFileSource(names);
    services_.showOpenFile(document_->path());
    // The figures of a run belong to the grid it filled, which is gone.
    services_.setPanelText(1, TranslatedPrefix());
    services_.setPanelText(2, DurationPrefix());
    QStringList notes;
    if (!sourceFound) {
        const int source = ui->cbo_pn00_source_lang->currentIndex();
        notes.append(source < 0 ? tr("No source language: source fields empty")
                                : tr("No name in %1: source fields empty")
                                      .arg(ui->cbo_pn00_source_lang->itemText(source)));
    }
    if (kept == 1)
        notes.append(tr("1 more name kept"));
    else if (kept > 1)
        notes.append(tr("%1 more names kept").arg(kept));
    services_.setPanelText(3, notes.join(QStringLiteral("; ")));
    showMemoryWarnings();
}

// Gives the number of the file's names whose codes have no row; the file keeps them.
int TranslationPage::showFileNames(const QList<FileName>& names)
{
    QTableWidget* grid = ui->sg_pn00_trans;
    QHash<QString, QString> byCode;
    for (const FileName& name : names)
        byCode.insert(name.code, name.text);
    QSet<QString> listed;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QString code = CellText(grid, row, kColLang);
        const QString language = CellText(grid, row, kColLanguage);
        listed.insert(code);
        if (byCode.contains(code)) {
            SetTransRow(grid, row, true, code, language, byCode.value(code));
            SetRowOrigin(grid, row, RowOrigin::Existing, tr("from the file"));
        } else {
            SetTransRow(grid, row, IsRowTicked(grid, row), code, language, QString());
        }
    }
    int kept = 0;
    for (const FileName& name : names)
        kept += listed.contains(name.code) ? 0 : 1;
    return kept;
}

// The file's name in the source language goes into the translated field and becomes the source
// of the rows; the file's other names are remembered as the collection's answers for it. The
// other fields are emptied, as the file's name is whole; without a name, every field is empty,
// so no text of an earlier file is sent for this one. False without a name.
bool TranslationPage::takeFileSource(const QList<FileName>& names)
{
    const int sourceIndex = ui->cbo_pn00_source_lang->currentIndex();
    const QString sourceCode = sourceIndex >= 0
        ? ui->cbo_pn00_source_lang->itemData(sourceIndex).value<SourceLanguage>().code
        : QString();
    QString source;
    for (const FileName& name : names) {
        if (name.code == sourceCode)
            source = TrimControl(name.text);
    }
    lastRun_ = {};
    QLineEdit* const edits[]
        = { ui->txt_pn00_source_text_00, ui->txt_pn00_source_text_01, ui->txt_pn00_source_text_02 };
    const QRadioButton* const trans[] = { ui->rb_trans_00, ui->rb_trans_01, ui->rb_trans_02 };
    for (int k = 0; k < 3; ++k) {
        const bool translated = trans[k]->isChecked();
        edits[k]->setText(translated ? source : QString());
        lastRun_.fields[k] = RecordSourceField(translated, translated, edits[k]->text());
    }
    if (source.isEmpty()) {
        lastRun_ = {};
        return false;
    }
    const SortPrefixSplit split
        = files_.splitSortPrefix ? files_.splitSortPrefix(source) : SortPrefixSplit { {}, source };
    lastRun_.valid = true;
    lastRun_.sourceCode = sourceCode;
    lastRun_.text = split.rest;
    lastRun_.prefix = split.prefix;
    if (memory_ && !split.rest.isEmpty())
        memory_->storeMany(CollectionNameEntries(sourceCode, split, names));
    return true;
}

// The checks first: a refusal writes nothing, warnings are shown once, with the choice to
// write anyway; then the overwrite question, then the merged file at once.
void TranslationPage::saveToDocument(const QList<NameEntry>& entries)
{
    Dialogs& dialogs = services_.dialogs();
    const QString path = QDir::toNativeSeparators(document_->path());
    QList<FileName> names;
    for (const NameEntry& entry : entries)
        names.append({ entry.code, entry.text });
    const SaveProblems problems
        = document_->check(names, lastRun_.sourceCode, lastRun_.prefix + lastRun_.text);
    if (!problems.refusals.isEmpty()) {
        dialogs.message(Dialogs::Kind::Error, kMessageTitle,
            tr("Nothing was written to %1:\n\n%2").arg(path, problems.refusals.join(u'\n')));
        return;
    }
    if (!problems.warnings.isEmpty()
        && !dialogs.message(Dialogs::Kind::Question, kMessageTitle,
            tr("%1 would be written with these problems:\n\n%2\n\nWrite it anyway?")
                .arg(path, problems.warnings.join(u'\n'))))
        return;
    if (!mayReplaceFileNames(entries))
        return;
    if (!dialogs.message(Dialogs::Kind::Question, kMessageTitle,
            tr("The file already exists. Should the file be overwritten?")))
        return;
    if (const Result<void> saved = document_->save(names); !saved) {
        dialogs.message(Dialogs::Kind::Error, kMessageTitle,
            tr("An error occurred while writing the file.\n\n%1")
                .arg(FailureMessage(saved.failure())));
        return;
    }
    markSaved(entries);
    services_.showStatusMessage(tr("copied to file"));
    storeReviewed(entries);
}

// A name of the file is a person's work: one that would be replaced by a text the user did not
// type here, from a service or the memory, is named, and replaced only on Yes.
bool TranslationPage::mayReplaceFileNames(const QList<NameEntry>& entries)
{
    const QHash<QString, QString> file = fileNamesByCode();
    QStringList replaced;
    for (const NameEntry& entry : entries) {
        const auto found = file.constFind(entry.code);
        if (found != file.constEnd() && !TrimControl(*found).isEmpty() && *found != entry.text
            && !IsRowTyped(ui->sg_pn00_trans, entry.row))
            replaced.append(entry.code);
    }
    if (replaced.isEmpty())
        return true;
    const QString codes = replaced.join(QStringLiteral(", "));
    return services_.dialogs().message(Dialogs::Kind::Question, kMessageTitle,
        replaced.size() == 1
            ? tr("1 name of the file will be replaced: %1\n\nShould it be replaced?").arg(codes)
            : tr("%1 names of the file will be replaced: %2\n\nShould they be replaced?")
                  .arg(replaced.size())
                  .arg(codes));
}

// What was written is no longer the user's unsaved work.
void TranslationPage::markSaved(const QList<NameEntry>& entries)
{
    for (const NameEntry& entry : entries)
        SetShownText(ui->sg_pn00_trans, entry.row, entry.text);
}

void TranslationPage::runRows(const RunRequest& request)
{
    // Input is blocked during a run; this catches calls from code.
    if (services_.runUnderWay())
        return;
    if (!recordSourceTexts())
        return;
    // Read at every run, so that a changed setting takes effect at the next one. A file that
    // cannot be read gives the defaults; start-up has told the user already.
    IniFile ini;
    (void)ini.load(iniPath_);
    const ServiceSettings settings = ReadServiceSettings(ini);
    const Result<std::shared_ptr<const TermsFile>> terms = ReadChosenTerms(ini, iniPath_);
    if (!terms.ok()) {
        services_.dialogs().message(Dialogs::Kind::Warning, kMessageTitle, terms.failure().detail);
        return;
    }
    HttpSession session;
    TextRun run(memory_, [&] { return MakeService(settings, {}, session); });
    const RunSource source = runSource();
    TextRequest asked = textRequest(source, request);
    if (const std::shared_ptr<const TermsFile>& file = terms.value())
        asked.terms = std::shared_ptr<const TermList>(file, &file->terms);
    run.plan(asked);
    // The service, and its key, only when the memory leaves something to ask.
    if (const Result<void> made = run.makeService(); !made) {
        services_.dialogs().message(Dialogs::Kind::Warning, kMessageTitle,
            made.failure().detail.isEmpty() ? FailureMessage(made.failure())
                                            : made.failure().detail);
        return;
    }
    reportRun(probeAndRun(run, source, settings, request));
}

// Records the three fields, then makes the checks before the probe; false after telling the
// user of the first that fails.
bool TranslationPage::recordSourceTexts()
{
    const QRadioButton* const trans[] = { ui->rb_trans_00, ui->rb_trans_01, ui->rb_trans_02 };
    const QCheckBox* const useit[] = { ui->cb_useit_00, ui->cb_useit_01, ui->cb_useit_02 };
    const QLineEdit* const edits[]
        = { ui->txt_pn00_source_text_00, ui->txt_pn00_source_text_01, ui->txt_pn00_source_text_02 };
    for (int k = 0; k < 3; ++k)
        SourceTexts[k]
            = RecordSourceField(trans[k]->isChecked(), useit[k]->isChecked(), edits[k]->text());

    const QString problem
        = TranslateCheckMessage(ui->cbo_pn00_source_lang->currentIndex() >= 0, SourceTexts);
    if (problem.isEmpty())
        return true;
    services_.dialogs().message(Dialogs::Kind::Notice, kMessageTitle, problem);
    return false;
}

// The source the run sends: the chosen language and the translated field without its sort
// prefix.
TranslationPage::RunSource TranslationPage::runSource() const
{
    RunSource source;
    source.valid = true;
    source.sourceCode = ui->cbo_pn00_source_lang->itemData(ui->cbo_pn00_source_lang->currentIndex())
                            .value<SourceLanguage>()
                            .code;
    const QString text = TextToTranslate(SourceTexts);
    const SortPrefixSplit split
        = files_.splitSortPrefix ? files_.splitSortPrefix(text) : SortPrefixSplit { {}, text };
    source.text = split.rest;
    source.prefix = split.prefix;
    source.fields = SourceTexts;
    return source;
}

// The codes of the request's rows; a grid made afresh has a row per list language.
TextRequest TranslationPage::textRequest(const RunSource& source, const RunRequest& request) const
{
    TextRequest text;
    text.sourceCode = source.sourceCode;
    text.text = source.text;
    text.ignoreMemory = request.ignoreMemory;
    for (const int row : request.rows) {
        text.targets.append(request.rebuild && row < languages_.size()
                ? languages_.at(row).code
                : CellText(ui->sg_pn00_trans, row, kColLang));
    }
    return text;
}

// The probe and the run, while the window takes no input; nothing is told to the user here.
TranslationPage::RunOutcome TranslationPage::probeAndRun(
    TextRun& run, const RunSource& source, const ServiceSettings& probe, const RunRequest& request)
{
    ScopedRunGuard scope(services_, window());
    RunOutcome outcome;
    const bool online = ProbeWhileResponsive(probe, scope.guard());
    if (scope.guard().cancelled()) {
        // Nothing has changed yet, so a cancelled probe leaves the grid as it was.
        outcome.end = RunEnd::Cancelled;
    } else if (!online) {
        outcome.offline = true;
    } else {
        services_.setPanelText(1, TranslatedPrefix());
        services_.setPanelText(2, DurationPrefix());
        QElapsedTimer clock;
        clock.start();
        lastRun_ = source;
        fillRows(run, request, scope.guard(), outcome);
        // After a refusal, the rows that hold a text; else every language the run processed.
        const int count
            = outcome.end == RunEnd::Refused ? outcome.filled : int(request.rows.size());
        QString translated = TranslatedText(count);
        if (outcome.fromMemory > 0)
            translated += tr(" (%1 from memory)").arg(outcome.fromMemory);
        services_.setPanelText(1, translated);
        services_.setPanelText(2, DurationText(clock.elapsed()));
    }
    outcome.pendingClose = scope.end();
    return outcome;
}

// Memory hits fill their rows at once; the misses go to the service, and each answer fills
// its row as it comes.
void TranslationPage::fillRows(
    TextRun& run, const RunRequest& request, RunInputGuard& guard, RunOutcome& outcome)
{
    if (request.rebuild)
        rebuildGrid();
    const TextPlan& plan = run.current();
    for (int i = 0; i < request.rows.size(); ++i)
        showAnswer(request.rows.at(i), plan.answers.at(i), QString());
    outcome.fromMemory = plan.count(AnswerOrigin::Memory);
    if (run.needsService())
        askService(run, request, guard, outcome);
    for (const TargetAnswer& answer : run.current().answers)
        outcome.filled += HasText(answer) ? 1 : 0;
}

void TranslationPage::rebuildGrid()
{
    QTableWidget* grid = ui->sg_pn00_trans;
    DeleteRowsFrom(grid, 0);
    for (int i = 0; i < languages_.size(); ++i) {
        grid->insertRow(i);
        SetTransRow(grid, i, false, languages_.at(i).code, languages_.at(i).englishName, QString());
    }
}

// A row as its answer leaves it: its text and where it came from.
void TranslationPage::showAnswer(int row, const TargetAnswer& answer, const QString& serviceName)
{
    QTableWidget* grid = ui->sg_pn00_trans;
    const Language language { CellText(grid, row, kColLang), CellText(grid, row, kColLanguage),
        QString() };
    const bool answered = HasText(answer);
    // The source's own row holds the text as typed, a sort prefix included.
    const QString text
        = answer.origin == AnswerOrigin::Source ? TextToTranslate(lastRun_.fields) : answer.text;
    const Result<QStringList> texts = answered
        ? Result<QStringList>(QStringList { text })
        : Result<QStringList>(answer.failure.value_or(Failure::of(Failure::Kind::Cancelled)));
    const TransRow shown = RunRow(language, lastRun_.fields, texts);
    SetTransRow(grid, row, shown.ticked, shown.code, shown.englishName, shown.translation);
    if (answer.origin == AnswerOrigin::Memory && answer.hit)
        SetRowOrigin(grid, row, RowOrigin::Memory, MemoryToolTip(*answer.hit));
    else if (answer.origin == AnswerOrigin::Terms)
        SetRowOrigin(grid, row, RowOrigin::Memory, tr("from the terms list"));
    else if (answer.origin == AnswerOrigin::Service)
        SetRowOrigin(grid, row, RowOrigin::Service, tr("from %1").arg(serviceName));
    else if (answer.origin == AnswerOrigin::Failed && answer.failure)
        SetRowOrigin(grid, row, RowOrigin::Failed, FailureMessage(*answer.failure));
}

// The service's answers, each in its row as it comes; the engine stores them.
void TranslationPage::askService(
    TextRun& run, const RunRequest& request, RunInputGuard& guard, RunOutcome& outcome)
{
    QTableWidget* grid = ui->sg_pn00_trans;
    const int count = int(OpenRequests(run.current()).job.targets.size());
    int done = 0;
    TextRunProgress progress;
    progress.started = [&](int position, int index) {
        const int row = request.rows.at(index);
        services_.setPanelText(3, ProgressText(position, count, CellText(grid, row, kColLanguage)));
        services_.showRunProgress(done, count);
    };
    progress.answered = [&](int index) {
        showAnswer(request.rows.at(index), run.current().answers.at(index), run.serviceName());
    };
    progress.finished = [&](int finished, int index) {
        done = finished;
        services_.showRunProgress(done, count);
        // Follow the run, so the newest row is in view.
        if (index >= 0)
            grid->scrollToItem(grid->item(request.rows.at(index), kColSel));
    };
    const TextRunResult result = run.ask(progress,
        [&guard](TranslationService& service, const TranslationJob& job,
            const TranslationProgress& report) {
            TranslationRun asking(service);
            guard.setCancelHandler([&asking] { asking.cancel(); });
            const QList<TargetResult> ended = asking.run(job, report);
            guard.setCancelHandler({});
            return ended;
        });
    grid->scrollToTop();
    outcome.asked = result.asked;
    outcome.answered = result.plan.count(AnswerOrigin::Service);
    outcome.end = result.end;
    for (int i = 0; i < result.plan.answers.size(); ++i) {
        const TargetAnswer& answer = result.plan.answers.at(i);
        if (answer.origin == AnswerOrigin::Failed && answer.failure)
            outcome.failures.append({ request.rows.at(i), *answer.failure });
    }
    std::stable_sort(outcome.failures.begin(), outcome.failures.end(),
        [](const RowFailure& a, const RowFailure& b) { return a.row < b.row; });
}

void TranslationPage::reportRun(const RunOutcome& outcome)
{
    Dialogs& dialogs = services_.dialogs();
    QList<Failure> failures;
    for (const RowFailure& failed : outcome.failures)
        failures.append(failed.failure);
    if (outcome.offline) {
        dialogs.message(Dialogs::Kind::Notice, kMessageTitle, tr("There is no internet access."));
    } else if (outcome.end == RunEnd::Refused) {
        services_.showStatusMessage(tr("translation stopped"));
        dialogs.message(Dialogs::Kind::Warning, kMessageTitle,
            tr("The translation service is refusing requests for now, so the "
               "remaining languages were not translated. Please try again later."));
    } else if (outcome.end == RunEnd::Cancelled) {
        services_.showStatusMessage(tr("translation cancelled"));
    } else if (const std::optional<Failure> cause
        = CommonCause(failures, outcome.asked, outcome.answered + outcome.fromMemory)) {
        services_.showStatusMessage(tr("translation failed"));
        dialogs.message(Dialogs::Kind::Warning, kMessageTitle,
            tr("No language could be translated. %1").arg(FailureMessage(*cause)));
    } else {
        services_.showStatusMessage(tr("translation finished"));
        if (!outcome.failures.isEmpty()) {
            QStringList lines;
            for (const RowFailure& failed : outcome.failures) {
                lines.append(tr("%1 (%2): %3")
                                 .arg(CellText(ui->sg_pn00_trans, failed.row, kColLanguage),
                                     CellText(ui->sg_pn00_trans, failed.row, kColLang),
                                     FailureMessage(failed.failure)));
            }
            dialogs.message(Dialogs::Kind::Information, kMessageTitle,
                tr("These languages were not translated:\n\n%1").arg(lines.join(u'\n')));
        }
    }
    showMemoryWarnings();
    services_.finishPendingClose(outcome.pendingClose);
}

void TranslationPage::showMemoryWarnings()
{
    if (!memory_)
        return;
    QStringList fresh;
    for (const QString& warning : memory_->takeWarnings()) {
        if (!shownWarnings_.contains(warning)) {
            shownWarnings_.insert(warning);
            fresh.append(warning);
        }
    }
    if (!fresh.isEmpty())
        services_.dialogs().message(Dialogs::Kind::Warning, kMessageTitle, fresh.join(u'\n'));
}

// Each ticked row, as it stands, is a person's reviewed name for the last run's source. A row
// whose text no longer holds the untranslated fields around it cannot be taken apart, and is
// left out.
void TranslationPage::storeReviewed(const QList<NameEntry>& entries)
{
    if (!memory_ || !lastRun_.valid || TrimControl(lastRun_.text).isEmpty())
        return;
    QString before;
    QString after;
    bool seen = false;
    for (const SourceField& field : lastRun_.fields) {
        if (field.trans)
            seen = true;
        else if (field.useit)
            (seen ? after : before) += field.text;
    }
    QVector<MemoryEntry> stored;
    for (const NameEntry& entry : entries) {
        QString text = entry.text;
        if (!text.startsWith(before) || !text.endsWith(after)
            || text.size() < before.size() + after.size())
            continue;
        text = text.mid(before.size(), text.size() - before.size() - after.size());
        if (!lastRun_.prefix.isEmpty() && text.startsWith(lastRun_.prefix))
            text = text.mid(lastRun_.prefix.size());
        if (TrimControl(text).isEmpty())
            continue;
        MemoryEntry reviewed;
        reviewed.sourceLang = lastRun_.sourceCode;
        reviewed.sourceText = lastRun_.text;
        reviewed.targetLang = entry.code;
        reviewed.translation = text;
        reviewed.origin = MemoryOrigin::Reviewed;
        stored.append(reviewed);
    }
    memory_->storeMany(stored);
    showMemoryWarnings();
}

// With a file open, its own names stay unless the user wants them gone too.
void TranslationPage::cleanGrid()
{
    QTableWidget* grid = ui->sg_pn00_trans;
    QSet<QString> fileCodes;
    QStringList held;
    const QHash<QString, QString> file = fileNamesByCode();
    for (auto it = file.cbegin(); it != file.cend(); ++it) {
        if (!TrimControl(it.value()).isEmpty())
            fileCodes.insert(it.key());
    }
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QString code = CellText(grid, row, kColLang);
        if (fileCodes.contains(code) && !CellText(grid, row, kColTranslation).isEmpty())
            held.append(code);
    }
    const bool all = held.isEmpty()
        || services_.dialogs().message(Dialogs::Kind::Question, kMessageTitle,
            tr("The grid holds names read from the file: %1.\n\nShould they be cleaned too? With "
               "No, only the rows that have no name in the file are cleaned.")
                .arg(held.join(QStringLiteral(", "))));
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (!all && fileCodes.contains(CellText(grid, row, kColLang)))
            continue;
        SetCellText(grid, row, kColTranslation, QString());
        SetShownText(grid, row, QString());
    }
    services_.showStatusMessage(tr("Translations deleted"));
}

bool TranslationPage::selectionAllowsExport(const QList<NameEntry>& entries)
{
    if (UntranslatedCount(entries) == 0)
        return true;
    QStringList which;
    for (const NameEntry& entry : entries) {
        if (TrimControl(entry.text).isEmpty())
            which.append(QStringLiteral("%1 (%2)").arg(entry.language, entry.code));
    }
    services_.dialogs().message(Dialogs::Kind::Information, kMessageTitle,
        tr("Some languages have not yet been translated. Please translate the source "
           "text or deselect the language.")
            + QStringLiteral("\n\n")
            + tr("Not yet translated: %1").arg(which.join(QStringLiteral(", "))));
    return false;
}

void TranslationPage::copyToFile()
{
    Dialogs& dialogs = services_.dialogs();
    const QList<NameEntry> entries = TickedEntries(ui->sg_pn00_trans);
    if (!selectionAllowsExport(entries) || !NamesAllowExport(entries, dialogs))
        return;
    if (document_) {
        saveToDocument(entries);
        return;
    }

    Dialogs::SaveFileRequest request;
    const QString elements = TrimControl(services_.elementsFolder());
    request.initialDir = elements.isEmpty() ? QFileInfo(programDir_).absoluteFilePath() : elements;
    request.title = tr("Select storage location for the file.");
    request.fileName = QStringLiteral("qet_directory");
    request.filter = QStringLiteral("qet_directory|qet_directory");
    const std::optional<QString> chosen = dialogs.saveFile(request);
    if (!chosen) {
        dialogs.message(
            Dialogs::Kind::Information, kMessageTitle, tr("File export canceled by user."));
        return;
    }

    // The old file is replaced only once the new one is complete, so No and failures keep it.
    if (QFileInfo::exists(*chosen)
        && !dialogs.message(Dialogs::Kind::Question, kMessageTitle,
            tr("The file already exists. Should the file be overwritten?")))
        return;

    if (const Result<void> written = WriteWholeFile(*chosen, QetDirectoryBytes(entries, LineEnd()));
        !written) {
        dialogs.message(Dialogs::Kind::Error, kMessageTitle,
            tr("An error occurred while writing the file.\n\n%1")
                .arg(QDir::toNativeSeparators(*chosen) + QStringLiteral(": ")
                    + written.failure().detail));
        return;
    }
    markSaved(entries);
    services_.showStatusMessage(tr("copied to file"));
    storeReviewed(entries);
}

void TranslationPage::copyToClipboard()
{
    const QList<NameEntry> entries = TickedEntries(ui->sg_pn00_trans);
    if (!selectionAllowsExport(entries) || !NamesAllowExport(entries, services_.dialogs()))
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(ClipboardText(entries));
    services_.showStatusMessage(tr("copied to clipboard"));
    storeReviewed(entries);
}
