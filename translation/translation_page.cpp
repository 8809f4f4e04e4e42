/*
 * Runs the translation page: the user fills three source fields, starts a run, and exports the
 * ticked rows to a file or the clipboard. TranslateCommand records and checks the fields, probes
 * the connection, then lets the run fill the grid and reports the end. The grid is the store of
 * results, which the export commands and setLanguages read back from its cells. Several slots find
 * their control through sender() and its "Tag" property, so they work only when raised by a
 * signal.
 */
#include "translation/translation_page.h"

#include "core/dialogs.h"
#include "core/platform.h"
#include "core/safe_write.h"
#include "core/text.h"
#include "gui/grid_helpers.h"
#include "gui/widget_look.h"
#include "gui/window_services.h"
#include "translation/probe.h"
#include "translation/status_texts.h"
#include "translation/trans_grid.h"
#include "ui_translation_page.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QTableWidget>

namespace {

// Space toggles the tick of the current row when the tick column has the focus.
class TickKeyFilter : public QObject {
public:
    // The grid is the parent and so deletes the filter, which keeps the plain grid_ pointer valid
    // for as long as it is used.
    TickKeyFilter(QTableWidget* grid, std::function<void(int)> toggle)
        : QObject(grid)
        , grid_(grid)
        , toggle_(std::move(toggle))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning false hands the event on to the grid, so other keys keep their usual effect.
        if (watched != grid_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier
            || grid_->currentColumn() != kColSel || grid_->currentRow() < 0)
            return false;
        toggle_(grid_->currentRow());
        // Consumes the key, so the grid does not also act on the space.
        return true;
    }

private:
    QTableWidget* grid_;
    std::function<void(int)> toggle_;
};

const QString kTranslatedPrefix = QStringLiteral("Translated:  ");
const QString kDurationPrefix = QStringLiteral("Duration:  ");

// The probe waits up to its connect time-out; the window paints meanwhile.
bool ProbeWhileResponsive(const ServiceConfig& config, RunInputGuard& guard)
{
    bool online = false;
    HttpSession probe;
    // The handler refers to the local session, so it is cleared below before that session goes out
    // of scope.
    guard.setCancelHandler([&probe] { probe.cancel(); });
    RunWhileResponsive([&] { online = InternetAvailable(config, &probe); });
    guard.setCancelHandler({});
    return online;
}

// What one run needs to fill the grid.
struct GridRun {
    // Holds references and plain pointers, so what they point to must last until RunIntoGrid
    // returns.
    const LanguageList& languages;
    const SourceFields& fields;
    QTableWidget* grid;
    WindowServices& services; // panel 3 names the language under way
};

// Rebuilds the grid, one row per language in list order, as the answers come in; languages
// the run did not reach become failed rows.
RunEnd RunIntoGrid(TranslationService& service, const TranslationJob& job, RunInputGuard& guard,
    const GridRun& target)
{
    QTableWidget* grid = target.grid;
    DeleteRowsFrom(grid, 0);
    const int count = int(job.targets.size());
    // Each language starts as cancelled, so one that gets no answer still has a result to build
    // its row from.
    QList<Result<QStringList>> results(count, Failure::of(Failure::Kind::Cancelled));
    // Continues from the rows already there. With 3 rows present and target 5 finished, end is 6
    // and rows 3, 4 and 5 are added, the first two from whatever results hold by then. Rows
    // already in the grid are not rewritten.
    const auto fillRowsUpTo = [&](int end) {
        for (int r = grid->rowCount(); r < end; ++r) {
            const TransRow row = RunRow(target.languages.at(r), target.fields, results.at(r));
            grid->insertRow(r);
            SetTransRow(grid, r, row.ticked, row.code, row.englishName, row.translation);
        }
    };

    TranslationProgress report;
    report.started = [&](int i) {
        target.services.setPanelText(3, ProgressText(i, count, target.languages.at(i).EnglishName));
    };
    report.finished = [&](const TargetResult& result) {
        // The target is used as an index into the results and the language list, so one out of
        // range is ignored.
        if (result.target < 0 || result.target >= count)
            return;
        results[result.target] = result.texts;
        fillRowsUpTo(result.target + 1);
        // Follow the run, so the newest row is in view; the scroll range must include the new
        // row first.
        grid->doItemsLayout();
        grid->scrollToItem(grid->item(result.target, kColSel));
    };
    TranslationRun run(service);
    // Refers to the local run, and is therefore cleared as soon as run() has returned.
    guard.setCancelHandler([&run] { run.cancel(); });
    const QList<TargetResult> ended = run.run(job, report);
    guard.setCancelHandler({});
    // The returned list is merged before the remaining rows are built, so results that were not
    // reported through finished still reach them.
    for (const TargetResult& result : ended) {
        if (result.target >= 0 && result.target < count)
            results[result.target] = result.texts;
    }
    // Brings the grid to one row per target, however early the run ended.
    fillRowsUpTo(count);
    grid->scrollToTop();
    return RunEndOf(ended);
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
    TranslationService& service, const ServiceConfig& config, const QString& programDir,
    const QString& userCode, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TranslationPage>())
    , services_(services)
    , languages_(languages)
    , service_(service)
    , config_(config)
    , program_dir_(programDir)
{
    ui->setupUi(this);
    ApplyFontHeights(this);
    SetUpToolBar(ui->tb_pn00_translate);
    SetUpGrid(ui->sg_pn00_trans,
        { { 40, Qt::AlignCenter }, { 40, Qt::AlignCenter },
            { 110, Qt::AlignLeft | Qt::AlignVCenter }, { 425, Qt::AlignLeft | Qt::AlignVCenter } });
    // Connected before the initial values are set, so the changes made by setInitialSourceControls
    // already pass through the slots.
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
        // Both ways back into the page are cut: signal connections, and the event filter the page
        // has installed on its line edits.
        child->disconnect(this);
        child->removeEventFilter(this);
    }
}

void TranslationPage::connectControls()
{
    // All toolbar actions share one slot, which tells them apart by their "Tag".
    for (QAction* action : ui->tb_pn00_translate->actions())
        connect(action, &QAction::triggered, this, &TranslationPage::cmd_tb00_Click);

    // Unchecked radio buttons raise nothing, as only a newly checked one counts as clicked.
    for (QRadioButton* rb : { ui->rb_trans_00, ui->rb_trans_01, ui->rb_trans_02 }) {
        connect(rb, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                rb_trans_Click();
        });
    }
    // Changes from code count as clicks, so ticking a box from rb_trans_Click enables its field.
    for (QCheckBox* cb : { ui->cb_useit_00, ui->cb_useit_01, ui->cb_useit_02 })
        connect(cb, &QCheckBox::toggled, this, &TranslationPage::cb_useit_Click);
    for (QLineEdit* edit :
        { ui->txt_pn00_source_text_00, ui->txt_pn00_source_text_01, ui->txt_pn00_source_text_02 })
        edit->installEventFilter(this);

    // The tick items are not user-checkable, so a click anywhere in the cell toggles them.
    connect(ui->sg_pn00_trans, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == kColSel)
            toggleTick(row);
    });
    // A separate filter object with the grid as its parent; the page's own eventFilter deals with
    // the source fields.
    ui->sg_pn00_trans->installEventFilter(
        new TickKeyFilter(ui->sg_pn00_trans, [this](int row) { toggleTick(row); }));
}

// Field 1 is translated and used; fields 2 and 3 are neither, and their edits are disabled.
void TranslationPage::setInitialSourceControls()
{
    // Ticked before its radio button is checked below, so rb_trans_Click then finds nothing left
    // to change.
    ui->cb_useit_00->setChecked(true);
    ui->cb_useit_01->setChecked(false);
    ui->cb_useit_02->setChecked(false);
    ui->rb_trans_00->setChecked(true);
    for (QLineEdit* edit :
        { ui->txt_pn00_source_text_00, ui->txt_pn00_source_text_01, ui->txt_pn00_source_text_02 })
        edit->clear();
    // Set explicitly, because setChecked raises no signal when the state does not change, and the
    // slot that enables the edits would then not run.
    ui->txt_pn00_source_text_00->setEnabled(true);
    ui->txt_pn00_source_text_01->setEnabled(false);
    ui->txt_pn00_source_text_02->setEnabled(false);
}

// The box is filled here and nowhere else; the grid gets one ticked, empty row per language.
void TranslationPage::showLanguages(const QString& userCode)
{
    clearSourceLanguages();
    // Stays -1 when no language has the user's code. The box then shows no selection, and the
    // check before a run asks for a source language.
    int preselect = -1;
    for (int i = 0; i < languages_.size(); ++i) {
        const TLangList& record = languages_.at(i);
        // The item carries its code as data, which setLanguages and fillGrid read back, so the
        // visible native name is never parsed.
        ui->cbo_pn00_source_lang->addItem(
            record.NativeName, QVariant::fromValue(TLang(i, record.IsoCode, record.EnglishName)));
        if (record.IsoCode == userCode)
            preselect = i;
        // Rows are appended, so a caller with a filled grid has to empty it first, as setLanguages
        // does.
        const int row = ui->sg_pn00_trans->rowCount();
        ui->sg_pn00_trans->insertRow(row);
        SetTransRow(ui->sg_pn00_trans, row, true, record.IsoCode, record.EnglishName, QString());
    }
    ui->cbo_pn00_source_lang->setCurrentIndex(preselect);
}

int TranslationPage::languageCount() const { return ui->sg_pn00_trans->rowCount(); }

int TranslationPage::translationCount() const
{
    int count = 0;
    for (int row = 0; row < ui->sg_pn00_trans->rowCount(); ++row) {
        // A cell that is empty after trimming does not count as translated.
        if (!TrimControl(CellText(ui->sg_pn00_trans, row, kColTranslation)).isEmpty())
            ++count;
    }
    return count;
}

void TranslationPage::commitOpenEditor() { CommitOpenEditor(ui->sg_pn00_trans); }

// The items own their TLang values; clearing the box releases them.
void TranslationPage::clearSourceLanguages() { ui->cbo_pn00_source_lang->clear(); }

void TranslationPage::focusFirstField() { ui->txt_pn00_source_text_00->setFocus(); }

// Replaces the language list while keeping the results and the chosen source language. Both are
// matched by language code, as a language may stand in another row of the new list. Results whose
// code is not in the new list are dropped.
void TranslationPage::setLanguages(const LanguageList& languages)
{
    QTableWidget* grid = ui->sg_pn00_trans;
    const QVariant chosen = ui->cbo_pn00_source_lang->currentData();
    const QString chosenCode = chosen.isValid() ? chosen.value<TLang>().IsoCode : QString();
    QHash<QString, QPair<bool, QString>> results;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QString translation = CellText(grid, row, kColTranslation);
        // Rows without a translation are not remembered, so after the rebuild they are ticked
        // again, even if the user had unticked them.
        if (!translation.isEmpty())
            results.insert(CellText(grid, row, kColLang), { IsRowTicked(grid, row), translation });
    }
    languages_ = languages;
    // The old cells must be read before this point and removed before showLanguages appends the
    // new rows.
    DeleteRowsFrom(grid, 0);
    showLanguages(chosenCode);
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QString code = CellText(grid, row, kColLang);
        // The name comes from the rebuilt row, so a changed English name is kept, while tick and
        // translation come from the old one.
        if (results.contains(code))
            SetTransRow(grid, row, results[code].first, code, CellText(grid, row, kColLanguage),
                results[code].second);
    }
}

bool TranslationPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress
        && (watched == ui->txt_pn00_source_text_00 || watched == ui->txt_pn00_source_text_01
            || watched == ui->txt_pn00_source_text_02))
        txt_pn00_source_text_00KeyPress(static_cast<QKeyEvent*>(event));
    // The key is passed on after the command has run, so the line edit still handles it.
    return QWidget::eventFilter(watched, event);
}

void TranslationPage::toggleTick(int row)
{
    SetRowTicked(ui->sg_pn00_trans, row, !IsRowTicked(ui->sg_pn00_trans, row));
}

void TranslationPage::cmd_tb00_Click()
{
    // Commits a cell still being edited, so that the commands below read what the user has typed.
    commitOpenEditor();
    // The numbers are the "Tag" values of the toolbar actions and have to agree with the form; an
    // action with another value does nothing.
    switch (sender()->property("Tag").toInt()) {
    case 0:
        TranslateCommand();
        break;
    case 8:
        CleanCommand();
        break;
    case 10:
        CopyToFile();
        break;
    case 11:
        CopyToClipboard();
        break;
    default:
        break;
    }
}

// Called by eventFilter for all three source fields. Return and the keypad's Enter both start the
// translation.
void TranslationPage::txt_pn00_source_text_00KeyPress(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        TranslateCommand();
}

// Choosing a field for translation also puts it into use. Ticking its box raises cb_useit_Click,
// which in turn enables the edit.
void TranslationPage::rb_trans_Click()
{
    const int k = sender()->property("Tag").toInt();
    QCheckBox* const useit[] = { ui->cb_useit_00, ui->cb_useit_01, ui->cb_useit_02 };
    if (k < 0 || k > 2)
        return;
    if (!useit[k]->isChecked())
        useit[k]->setChecked(true);
}

void TranslationPage::cb_useit_Click()
{
    auto* box = qobject_cast<QCheckBox*>(sender());
    // A sender that is no check box gives -1 and is turned away by the range test, so box is not
    // null below.
    const int k = box ? box->property("Tag").toInt() : -1;
    if (k < 0 || k > 2)
        return;
    QRadioButton* const trans[] = { ui->rb_trans_00, ui->rb_trans_01, ui->rb_trans_02 };
    QLineEdit* const edits[]
        = { ui->txt_pn00_source_text_00, ui->txt_pn00_source_text_01, ui->txt_pn00_source_text_02 };
    // Three cases: a ticked box enables its edit; unticking the translated field is undone at
    // once; unticking another field disables its edit but leaves the text in it.
    if (box->isChecked()) {
        edits[k]->setEnabled(true);
    } else if (trans[k]->isChecked()) {
        // The translated field cannot be taken out of use.
        box->setChecked(true);
        // Ticking the box again has already re-entered this slot and enabled the edit, so this
        // line only confirms the state.
        edits[k]->setEnabled(true);
    } else {
        edits[k]->setEnabled(false);
    }
}

void TranslationPage::TranslateCommand()
{
    // Input is blocked during a run; this catches calls from code.
    if (services_.runUnderWay())
        return;
    if (!recordSourceTexts())
        return;
    reportRun(probeAndRun());
}

// Records the three fields, then makes the checks before the probe; false after telling the
// user of the first that fails.
bool TranslationPage::recordSourceTexts()
{
    const QRadioButton* const trans[] = { ui->rb_trans_00, ui->rb_trans_01, ui->rb_trans_02 };
    const QCheckBox* const useit[] = { ui->cb_useit_00, ui->cb_useit_01, ui->cb_useit_02 };
    const QLineEdit* const edits[]
        = { ui->txt_pn00_source_text_00, ui->txt_pn00_source_text_01, ui->txt_pn00_source_text_02 };
    // The run works from this copy, both for the text it sends and for composing the rows, and not
    // from the line edits.
    for (int k = 0; k < 3; ++k)
        SourceTexts[k]
            = RecordSourceField(trans[k]->isChecked(), useit[k]->isChecked(), edits[k]->text());

    // An index of -1 means that no source language is selected.
    const QString problem
        = TranslateCheckMessage(ui->cbo_pn00_source_lang->currentIndex() >= 0, SourceTexts);
    if (problem.isEmpty())
        return true;
    services_.dialogs().message(Dialogs::Kind::Notice, kMessageTitle, problem);
    return false;
}

// The probe and the run, while the window takes no input; nothing is told to the user here.
TranslationPage::RunOutcome TranslationPage::probeAndRun()
{
    // Opened before the probe, so input is blocked for the probe and the run alike, and the same
    // guard carries the cancel request for both.
    ScopedRunGuard scope(services_, window());
    RunOutcome outcome;
    const bool online = ProbeWhileResponsive(config_, scope.guard());
    // Tested before the online result, so a probe the user stopped is not reported as missing
    // internet access.
    if (scope.guard().cancelled()) {
        // Nothing has changed yet, so a cancelled probe leaves the grid as it was.
        outcome.end = RunEnd::Cancelled;
    } else if (!online) {
        outcome.offline = true;
    } else {
        // Shows the labels without figures until the run has ended.
        services_.setPanelText(1, kTranslatedPrefix);
        services_.setPanelText(2, kDurationPrefix);
        QElapsedTimer clock;
        // Started after the probe, so the duration shown covers the run alone.
        clock.start();
        outcome.end = fillGrid(scope.guard());
        services_.setPanelText(1, TranslatedText(int(languages_.size())));
        services_.setPanelText(2, DurationText(clock.elapsed()));
    }
    // Ends the guarded part and keeps what it says about a close requested meanwhile; reportRun
    // hands that on after its messages.
    outcome.pendingClose = scope.end();
    return outcome;
}

RunEnd TranslationPage::fillGrid(RunInputGuard& guard)
{
    const int sourceIndex = ui->cbo_pn00_source_lang->currentIndex();
    TranslationJob job;
    // Relies on recordSourceTexts having made sure that a source language is selected.
    job.sourceCode = ui->cbo_pn00_source_lang->itemData(sourceIndex).value<TLang>().IsoCode;
    job.texts = QStringList { TextToTranslate(SourceTexts) };
    // Targets are added in list order, so target i, language i and grid row i belong together.
    // RunIntoGrid depends on this when it looks up names and places results.
    for (const TLangList& record : languages_)
        job.targets.append(record.IsoCode);
    return RunIntoGrid(
        service_, job, guard, { languages_, SourceTexts, ui->sg_pn00_trans, services_ });
}

void TranslationPage::reportRun(const RunOutcome& outcome)
{
    Dialogs& dialogs = services_.dialogs();
    // Comes first because probeAndRun sets no end for a run that never started.
    if (outcome.offline) {
        dialogs.message(
            Dialogs::Kind::Notice, kMessageTitle, QStringLiteral("There is no internet access."));
    } else if (outcome.end == RunEnd::Refused) {
        services_.showStatusMessage(QStringLiteral("translation stopped"));
        dialogs.message(Dialogs::Kind::Warning, kMessageTitle,
            QStringLiteral("The translation service is refusing requests for now, so the "
                           "remaining languages were not translated. Please try again later."));
    } else if (outcome.end == RunEnd::Cancelled) {
        services_.showStatusMessage(QStringLiteral("translation cancelled"));
    } else {
        services_.showStatusMessage(QStringLiteral("translation finished"));
    }
    // Done last on every path, so the user has seen the outcome before a pending close is dealt
    // with.
    services_.finishPendingClose(outcome.pendingClose);
}

void TranslationPage::CleanCommand()
{
    QTableWidget* grid = ui->sg_pn00_trans;
    // Clears the translation column alone; ticks, codes and names stay as they are.
    for (int row = 0; row < grid->rowCount(); ++row)
        SetCellText(grid, row, kColTranslation, QString());
    services_.showStatusMessage(QStringLiteral("Translations deleted"));
}

bool TranslationPage::selectionAllowsExport(const QList<NameEntry>& entries)
{
    // The count covers the entries passed in, which are the ticked rows, so an untranslated
    // language can be left out by unticking it.
    if (UntranslatedCount(entries) == 0)
        return true;
    services_.dialogs().message(Dialogs::Kind::Information, kMessageTitle,
        QStringLiteral("Some languages have not yet been translated. Please translate the source "
                       "text or deselect the language."));
    return false;
}

void TranslationPage::CopyToFile()
{
    Dialogs& dialogs = services_.dialogs();
    const QList<NameEntry> entries = TickedEntries(ui->sg_pn00_trans);
    // Both checks come before the file dialog, so the user is not asked for a location when the
    // export would be refused anyway.
    if (!selectionAllowsExport(entries) || !NamesAllowExport(entries, dialogs))
        return;

    Dialogs::SaveFileRequest request;
    const QString elements = TrimControl(services_.elementsFolder());
    // Without an elements folder the dialog opens in the program's own directory, made absolute.
    request.initialDir = elements.isEmpty() ? QFileInfo(program_dir_).absoluteFilePath() : elements;
    request.title = QStringLiteral("Select storage location for the file.");
    request.fileName = QStringLiteral("qet_directory");
    request.filter = QStringLiteral("(*)|*");
    const std::optional<QString> chosen = dialogs.saveFile(request);
    // No value means the dialog was cancelled, which is reported as information and not as an
    // error.
    if (!chosen) {
        dialogs.message(Dialogs::Kind::Information, kMessageTitle,
            QStringLiteral("File export canceled by user."));
        return;
    }

    // The old file is replaced only once the new one is complete, so No and failures keep it.
    if (QFileInfo::exists(*chosen)
        && !dialogs.message(Dialogs::Kind::Question, kMessageTitle,
            QStringLiteral("The file already exists. Should the file be overwritten?")))
        return;

    // The bytes are built from the entries read at the start, with the platform's line end as
    // given by LineEnd().
    if (!WriteWholeFile(*chosen, QetDirectoryBytes(entries, LineEnd()))) {
        dialogs.message(Dialogs::Kind::Error, kMessageTitle,
            QStringLiteral("An error occurred while writing the file."));
        return;
    }
    services_.showStatusMessage(QStringLiteral("copied to file"));
}

void TranslationPage::CopyToClipboard()
{
    const QList<NameEntry> entries = TickedEntries(ui->sg_pn00_trans);
    // A refused export returns before the clipboard is touched, so its previous content stays.
    if (!selectionAllowsExport(entries) || !NamesAllowExport(entries, services_.dialogs()))
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(ClipboardText(entries));
    services_.showStatusMessage(QStringLiteral("copied to clipboard"));
}
