#pragma once

#include "core/program_files.h"
#include "domain/languages/language_list.h"
#include "domain/settings/settings.h"
#include "ui/shell/window_services.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

class CollectionPage;
class Dialogs;
class LanguagePage;
class QLabel;
class QProgressBar;
class QPushButton;
class QKeyEvent;
class QTimer;
class SetupPage;
class TranslationPage;
class TranslationMemory;

namespace Ui {
class MainWindow;
}

// The main window: the shell that composes the four pages. It keeps only what is its own, the
// main tool bar, the status panels with the message timer, key preview, the close query and
// the life cycle, and offers these to the pages through WindowServices.
class MainWindow : public QMainWindow, private WindowServices {
    Q_OBJECT

public:
    // The program's files where `files` says.
    MainWindow(const ProgramFiles& files, Dialogs& dialogs, QWidget* parent = nullptr);
    // `programDir` holds wordloom.ini, wordloom.lang and wordloom.pdf.
    MainWindow(const QString& programDir, Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The Language page holds edits that are not saved.
    bool langListChanged() const;

    // Writes panel 3 and starts the message timer unless it runs already.
    void showStatusMessage(const QString& text) override;
    const ServiceConfig& serviceConfig() const { return service_; }

    // Opens a folder, qet_directory file or element on the Translation page.
    void openPath(const QString& path);

public Q_SLOTS:
    void comeToFront();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void runMainToolCommand();
    void showPage(int index);
    void clearStatusMessage();
    void takeSavedLanguages(const QString& path);

private:
    // The shell's look, which the .ui file cannot express.
    void setupWindowSize();
    void setupMainToolBar();
    void setupStatusPanels();
    void setupMessageTimer();
    void setupShortcuts();
    void applyThemeColours();

    // Life cycle.
    void setUpAtStart();
    StartupSettings readSettingsAtStart();
    void openMemory();
    void createPages(const QString& elementsFolder);
    bool mayClose();
    void releaseAtClose();
    bool handleKeyPress(QKeyEvent* event);
    void commitOpenEditors();
    void showHelp();
    void showInfo();

    // WindowServices.
    Dialogs& dialogs() override { return dialogs_; }
    void showLanguageCount(int count) override;
    void setPanelText(int panel, const QString& text) override;
    QString elementsFolder() const override;
    void showOpenFile(const QString& path) override;
    void setRunGuard(RunInputGuard* guard) override;
    void showRunProgress(int done, int total) override;
    bool runUnderWay() const override { return runGuard_ != nullptr; }
    void finishPendingClose(RunInputGuard::PendingClose pending) override;

    std::unique_ptr<Ui::MainWindow> ui;
    Dialogs& dialogs_;
    ProgramFiles files_;
    QString programDir_; // where the dialogs start when nothing better is known
    QTimer* messageTimer_ = nullptr;
    std::array<QLabel*, 4> panels_ {};
    QProgressBar* runProgress_ = nullptr; // shown during a run, with its Cancel button
    QPushButton* runCancel_ = nullptr;
    RunInputGuard* runGuard_ = nullptr; // set while a run waits for the service

    // Read at start-up, for the whole run; the pages hold references to them.
    LanguageList languages_;
    ServiceConfig service_;
    std::unique_ptr<TranslationMemory> memory_; // [memory] file=, for the whole run

    TranslationPage* translationPage_ = nullptr;
    LanguagePage* languagePage_ = nullptr;
    SetupPage* setupPage_ = nullptr;
    CollectionPage* collectionPage_ = nullptr;

    QString iniPath_;
    QString langPath_;
    QString helpPath_;
};
