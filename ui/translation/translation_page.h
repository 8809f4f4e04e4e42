#pragma once

#include "domain/languages/language_list.h"
#include "domain/runs/export.h"
#include "domain/runs/names_document.h"
#include "domain/runs/source_fields.h"
#include "domain/runs/translation_run.h"
#include "ui/shell/run_guard.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>
#include <memory>

class QKeyEvent;
class QTableWidget;
class TextRun;
class TranslationMemory;
class WindowServices;
struct ServiceSettings;
struct TargetAnswer;
struct TextRequest;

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
    // `languages`. Each run asks the service that the settings file at `iniPath` names then.
    // `memory` (may be null, outlives the page) is looked up before a service is asked and keeps
    // its answers. `files` opens existing files of names.
    TranslationPage(WindowServices& services, const LanguageList& languages, const QString& iniPath,
        TranslationMemory* memory, NamesFiles files, const QString& programDir,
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

    // Opens a folder's qet_directory, a qet_directory file or an element, and shows its names
    // in the grid; a file that cannot be read leaves the grid as it was, with a message.
    void openPath(const QString& path);
    // The file open on the page; empty for none.
    QString openFilePath() const;
    // Codes of the rows whose text the user typed and no save has written, top to bottom. A
    // blank, or the open file's own name for the code, is nothing to lose.
    QStringList unsavedEdits() const;

    // Sends the failed rows again; the other rows stay as they are.
    void translateFailedAgain();
    // Sends the selected rows again; with `ignoreMemory` the memory is not looked up.
    void translateSelectedAgain(bool ignoreMemory);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void runTranslationToolCommand();
    void handleSourceKeyPress(QKeyEvent* event);
    void chooseFieldToTranslate();
    void toggleFieldUse();

private:
    // Which rows a run fills, and how.
    struct RunRequest {
        QList<int> rows; // grid rows, top to bottom
        bool rebuild = false; // the whole grid is made afresh first
        bool ignoreMemory = false;
    };
    struct RowFailure {
        int row = -1;
        Failure failure;
    };
    // How a run went, told to the user once the window takes input again.
    struct RunOutcome {
        bool offline = false;
        RunEnd end = RunEnd::Finished;
        RunInputGuard::PendingClose pendingClose = RunInputGuard::PendingClose::None;
        int asked = 0; // targets sent to the service
        int answered = 0; // of those, translated
        int fromMemory = 0;
        int filled = 0; // rows that hold a text: the source's own, terms, memory and service
        QList<RowFailure> failures; // in grid order
    };
    // The source of the rows that the last run filled, for storing exported rows.
    struct RunSource {
        bool valid = false;
        QString sourceCode;
        QString text; // the text sent, without its sort prefix
        QString prefix; // the sort prefix put in front of each result
        SourceFields fields;
    };

    void connectControls();
    void setInitialSourceControls();
    void showLanguages(const QString& userCode);
    void toggleTick(int row);
    QStringList rememberedUnticked() const;
    void rememberTicks();

public:
    // Ticks every row, or none, and remembers it.
    void setAllTicks(bool ticked);

private:
    void showGridMenu(const QPoint& pos);
    void openNamesFile();
    void showDocument();
    int showFileNames(const QList<FileName>& names);
    bool takeFileSource(const QList<FileName>& names);
    void saveToDocument(const QList<NameEntry>& entries);
    QHash<QString, QString> fileNamesByCode() const;
    bool mayReplaceFileNames(const QList<NameEntry>& entries);
    void markSaved(const QList<NameEntry>& entries);
    QList<int> selectedRows() const;

    void translateSource();
    void runRows(const RunRequest& request);
    bool recordSourceTexts();
    RunSource runSource() const;
    TextRequest textRequest(const RunSource& source, const RunRequest& request) const;
    RunOutcome probeAndRun(TextRun& run, const RunSource& source, const ServiceSettings& probe,
        const RunRequest& request);
    void fillRows(
        TextRun& run, const RunRequest& request, RunInputGuard& guard, RunOutcome& outcome);
    void rebuildGrid();
    void showAnswer(int row, const TargetAnswer& answer, const QString& serviceName);
    void askService(
        TextRun& run, const RunRequest& request, RunInputGuard& guard, RunOutcome& outcome);
    void reportRun(const RunOutcome& outcome);
    void storeReviewed(const QList<NameEntry>& entries);
    void showMemoryWarnings();
    void cleanGrid();
    void copyToFile();
    void copyToClipboard();
    bool selectionAllowsExport(const QList<NameEntry>& entries);

    std::unique_ptr<Ui::TranslationPage> ui;
    WindowServices& services_;
    LanguageList languages_;
    QString iniPath_;
    TranslationMemory* memory_;
    QString programDir_;
    SourceFields SourceTexts;
    RunSource lastRun_;
    QSet<QString> shownWarnings_; // each memory warning is shown once
    NamesFiles files_;
    std::unique_ptr<NamesDocument> document_; // the file open on the page
};
