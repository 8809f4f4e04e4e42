// Translation page: the translate and clean commands and the T/U controls.
#include "app/grid_helpers.h"
#include "app/uwordloom.h"
#include "core/dialogs.h"
#include "translation/probe.h"
#include "translation/run_guard.h"
#include "translation/source_fields.h"
#include "translation/status_texts.h"
#include "translation/trans_grid.h"
#include "translation/translation_run.h"
#include "ui_uwordloom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>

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

const QString kTranslatedPrefix = QStringLiteral("Translated:  ");
const QString kDurationPrefix = QStringLiteral("Duration:  ");

// The probe waits up to its connect time-out; the window paints meanwhile.
bool ProbeWhileResponsive(const ServiceConfig& config, RunInputGuard& guard)
{
    bool online = false;
    HttpSession probe;
    guard.setCancelHandler([&probe] { probe.cancel(); });
    RunWhileResponsive([&] { online = InternetAvailable(config, &probe); });
    guard.setCancelHandler({});
    return online;
}

// Rebuilds the grid, one row per language in list order, as the answers come in; languages
// the run did not reach become failed rows. Panel `progress` names the language under way.
RunEnd RunIntoGrid(TranslationService& service, const TranslationJob& job, RunInputGuard& guard,
    QTableWidget* grid, QLabel* progress)
{
    DeleteRowsFrom(grid, 0);
    const int count = int(job.targets.size());
    QList<Result<QStringList>> results(count, Failure::of(Failure::Kind::Cancelled));
    const auto fillRowsUpTo = [&](int end) {
        for (int r = grid->rowCount(); r < end; ++r) {
            const TransRow row = RunRow(Languages.at(r), SourceTexts, results.at(r));
            grid->insertRow(r);
            SetTransRow(grid, r, row.ticked, row.code, row.englishName, row.translation);
        }
    };

    TranslationProgress report;
    report.started
        = [&](int i) { progress->setText(ProgressText(i, count, Languages.at(i).EnglishName)); };
    report.finished = [&](const TargetResult& result) {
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
    guard.setCancelHandler([&run] { run.cancel(); });
    const QList<TargetResult> ended = run.run(job, report);
    guard.setCancelHandler({});
    for (const TargetResult& result : ended) {
        if (result.target >= 0 && result.target < count)
            results[result.target] = result.texts;
    }
    fillRowsUpTo(count);
    grid->scrollToTop();
    return RunEndOf(ended);
}

} // namespace

void Tfrm_wordloom::setupTranslationPage()
{
    for (QAction* action : ui->tb_pn00_translate->actions())
        connect(action, &QAction::triggered, this, &Tfrm_wordloom::cmd_tb00_Click);

    // Unchecked radio buttons raise nothing, as only a newly checked one counts as clicked.
    for (QRadioButton* rb : { ui->rb_trans_00, ui->rb_trans_01, ui->rb_trans_02 }) {
        connect(rb, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                rb_trans_Click();
        });
    }
    // Changes from code count as clicks, so ticking a box from rb_trans_Click enables its field.
    for (QCheckBox* cb : { ui->cb_useit_00, ui->cb_useit_01, ui->cb_useit_02 })
        connect(cb, &QCheckBox::toggled, this, &Tfrm_wordloom::cb_useit_Click);

    // The tick items are not user-checkable, so a click anywhere in the cell toggles them.
    connect(ui->sg_pn00_trans, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == kColSel)
            toggleTick(row);
    });
    ui->sg_pn00_trans->installEventFilter(
        new TickKeyFilter(ui->sg_pn00_trans, [this](int row) { toggleTick(row); }));
}

void Tfrm_wordloom::toggleTick(int row)
{
    SetRowTicked(ui->sg_pn00_trans, row, !IsRowTicked(ui->sg_pn00_trans, row));
}

void Tfrm_wordloom::cmd_tb00_Click()
{
    CommitOpenEditor(ui->sg_pn00_trans);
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

void Tfrm_wordloom::txt_pn00_source_text_00KeyPress(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        TranslateCommand();
}

void Tfrm_wordloom::rb_trans_Click()
{
    const int k = sender()->property("Tag").toInt();
    QCheckBox* const useit[] = { ui->cb_useit_00, ui->cb_useit_01, ui->cb_useit_02 };
    if (k < 0 || k > 2)
        return;
    if (!useit[k]->isChecked())
        useit[k]->setChecked(true);
}

void Tfrm_wordloom::cb_useit_Click()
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

void Tfrm_wordloom::TranslateCommand()
{
    // Input is blocked during a run; this catches calls from code.
    if (run_guard_)
        return;

    const int sourceIndex = ui->cbo_pn00_source_lang->currentIndex();
    const QRadioButton* const trans[] = { ui->rb_trans_00, ui->rb_trans_01, ui->rb_trans_02 };
    const QCheckBox* const useit[] = { ui->cb_useit_00, ui->cb_useit_01, ui->cb_useit_02 };
    const QLineEdit* const edits[]
        = { ui->txt_pn00_source_text_00, ui->txt_pn00_source_text_01, ui->txt_pn00_source_text_02 };
    for (int k = 0; k < 3; ++k)
        SourceTexts[k]
            = RecordSourceField(trans[k]->isChecked(), useit[k]->isChecked(), edits[k]->text());

    const QString problem = TranslateCheckMessage(sourceIndex >= 0, SourceTexts);
    if (!problem.isEmpty()) {
        dialogs_.message(Dialogs::Kind::Notice, kMessageTitle, problem);
        return;
    }

    RunInputGuard guard(this);
    run_guard_ = &guard;
    // The window still paints, but takes no input until the run ends.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const auto endRun = [this, &guard] {
        QApplication::restoreOverrideCursor();
        run_guard_ = nullptr;
        return int(guard.pendingClose());
    };

    const bool online = ProbeWhileResponsive(service_, guard);
    if (guard.cancelled()) {
        // Nothing has changed yet, so a cancelled probe leaves the grid as it was.
        showStatusMessage(QStringLiteral("translation cancelled"));
        finishPendingClose(endRun());
        return;
    }
    if (!online) {
        const int pending = endRun();
        dialogs_.message(
            Dialogs::Kind::Notice, kMessageTitle, QStringLiteral("There is no internet access."));
        finishPendingClose(pending);
        return;
    }

    panels_[1]->setText(kTranslatedPrefix);
    panels_[2]->setText(kDurationPrefix);
    QElapsedTimer clock;
    clock.start();

    TranslationJob job;
    job.sourceCode = ui->cbo_pn00_source_lang->itemData(sourceIndex).value<TLang>().IsoCode;
    job.texts = QStringList { TextToTranslate(SourceTexts) };
    for (const TLangList& record : std::as_const(Languages))
        job.targets.append(record.IsoCode);
    const RunEnd end = RunIntoGrid(*translator_, job, guard, ui->sg_pn00_trans, panels_[3]);

    panels_[1]->setText(TranslatedText(int(Languages.size())));
    panels_[2]->setText(DurationText(clock.elapsed()));
    const int pending = endRun();
    if (end == RunEnd::Refused) {
        showStatusMessage(QStringLiteral("translation stopped"));
        dialogs_.message(Dialogs::Kind::Warning, kMessageTitle,
            QStringLiteral("The translation service is refusing requests for now, so the "
                           "remaining languages were not translated. Please try again later."));
    } else if (end == RunEnd::Cancelled) {
        showStatusMessage(QStringLiteral("translation cancelled"));
    } else {
        showStatusMessage(QStringLiteral("translation finished"));
    }
    finishPendingClose(pending);
}

// A close request that came during a run goes its normal way once the run has ended.
void Tfrm_wordloom::finishPendingClose(int pendingClose)
{
    const auto kind = RunInputGuard::PendingClose(pendingClose);
    if (kind == RunInputGuard::PendingClose::None)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, kind] {
            if (kind == RunInputGuard::PendingClose::Window) {
                close();
            } else {
                QKeyEvent altF4(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
                FormKeyDown(&altF4);
            }
        },
        Qt::QueuedConnection);
}

void Tfrm_wordloom::CleanCommand()
{
    QTableWidget* grid = ui->sg_pn00_trans;
    for (int row = 0; row < grid->rowCount(); ++row)
        SetCellText(grid, row, kColTranslation, QString());
    showStatusMessage(QStringLiteral("Translations deleted"));
}
