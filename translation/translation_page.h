#pragma once

#include "gui/run_guard.h"
#include "languages/language_list.h"
#include "translation/export.h"
#include "translation/source_fields.h"
#include "translation/translation_run.h"

#include <QString>
#include <QWidget>
#include <memory>

class QKeyEvent;
class QTableWidget;
class TranslationService;
class WindowServices;
struct ServiceConfig;

namespace Ui {
class TranslationPage;
}

// The Translation page: three source fields with their "T" and "U" choices and the source
// language, the grid of one row per language, and the translate, clean and export commands.
class TranslationPage : public QWidget {
    Q_OBJECT

public:
    // Fills the source-language box and the grid from `languages`, in list order, and
    // preselects the last language whose code is `userCode`. The page keeps a copy of
    // `languages` and references to `service` and `config`, which outlive it.
    TranslationPage(WindowServices& services, const LanguageList& languages,
        TranslationService& service, const ServiceConfig& config, const QString& programDir,
        const QString& userCode, QWidget* parent = nullptr);
    ~TranslationPage() override;

    // Data rows of the grid.
    int languageCount() const;
    // Rows whose Translation holds more than blanks and control characters.
    int translationCount() const;
    // A command or a close request takes no focus from an open cell editor.
    void commitOpenEditor();
    // The fields as the last translate command recorded them, one that stopped at a check too.
    const SourceFields& sourceTexts() const { return SourceTexts; }
    // Releases the source languages attached to the box's items.
    void clearSourceLanguages();
    // Typing starts in the first source field.
    void focusFirstField();
    // A saved language list, taken without a restart: the box and the grid are rebuilt as at
    // start-up; the chosen source language and the rows' results stay where their code does.
    void setLanguages(const LanguageList& languages);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void cmd_tb00_Click();
    void txt_pn00_source_text_00KeyPress(QKeyEvent* event);
    void rb_trans_Click();
    void cb_useit_Click();

private:
    // How a run went, told to the user once the window takes input again.
    struct RunOutcome {
        bool offline = false;
        RunEnd end = RunEnd::Finished;
        RunInputGuard::PendingClose pendingClose = RunInputGuard::PendingClose::None;
    };

    void connectControls();
    void setInitialSourceControls();
    void showLanguages(const QString& userCode);
    void toggleTick(int row);

    void TranslateCommand();
    bool recordSourceTexts();
    RunOutcome probeAndRun();
    RunEnd fillGrid(RunInputGuard& guard);
    void reportRun(const RunOutcome& outcome);
    void CleanCommand();
    void CopyToFile();
    void CopyToClipboard();
    bool selectionAllowsExport(const QList<NameEntry>& entries);

    std::unique_ptr<Ui::TranslationPage> ui;
    WindowServices& services_;
    LanguageList languages_;
    TranslationService& service_;
    const ServiceConfig& config_;
    QString program_dir_;
    SourceFields SourceTexts;
};
