#pragma once

#include "languages/language_list.h"
#include "translation/service_config.h"
#include "translation/source_fields.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

class Dialogs;
class QLabel;
class QKeyEvent;
class QTableWidget;
class QTimer;
class RunInputGuard;
class TranslationService;

namespace Ui {
class frm_wordloom;
}

// Fields 1 to 3 as the last translate command recorded them.
extern SourceFields SourceTexts;

// The languages read from the language file at start-up, in file order.
extern LanguageList Languages;

// The one main window. Handlers stay short; the logic they call lives in plain functions.
// Handlers of a page are defined in that page's folder (languages/, translation/, app/).
class Tfrm_wordloom : public QMainWindow {
    Q_OBJECT

public:
    // `programDir` holds wordloom.ini, wordloom.lang and wordloom.pdf.
    Tfrm_wordloom(const QString& programDir, Dialogs& dialogs, QWidget* parent = nullptr);
    ~Tfrm_wordloom() override;

    bool langListChanged() const { return lang_list_changed; }

    // Writes panel 3 and starts the message timer unless it runs already.
    void showStatusMessage(const QString& text);
    const ServiceConfig& serviceConfig() const { return service_; }

public Q_SLOTS:
    void ui_wordloomOtherInstance();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Life cycle (app/uwordloom.cpp).
    void FormCreate();
    bool FormCloseQuery();
    void FormClose();
    bool FormKeyDown(QKeyEvent* event);
    void cmd_tb_main_click();
    void showHelp();
    void commitOpenEditors();
    void pg_wordloomChange(int index);
    void Timer_wordloomTimer();
    void setupLayout();
    void growWithWindow();
    void setupActions();
    void showLanguageCount(const QTableWidget* grid);

    // Setup page (app/setup_page.cpp).
    void setupSetupPage();
    void ReadSettingsAtStartup();
    void cmd_pn02_qet_elementsClick();

    // Language page (languages/language_page.cpp).
    void setupLanguagePage();
    void cmd_tb01_Click();
    bool sg_pn01_languageKeyPress(QKeyEvent* event, QWidget* receiver); // true: discard
    void sg_pn01_languageSelectCell(int column, int row);
    void sg_pn01_languageValidateEntry(
        int column, int row, const QString& oldText, const QString& newText);

    // Translation page (translation/translation_page.cpp) and export (translation/export.cpp).
    void setupTranslationPage();
    void cmd_tb00_Click();
    void txt_pn00_source_text_00KeyPress(QKeyEvent* event);
    void rb_trans_Click();
    void cb_useit_Click();
    void TranslateCommand();
    void CleanCommand();
    void CopyToFile();
    void CopyToClipboard();
    void toggleTick(int row);
    void finishPendingClose(int pendingClose);

    std::unique_ptr<Ui::frm_wordloom> ui;
    Dialogs& dialogs_;
    QString program_dir_;
    QTimer* Timer_wordloom = nullptr;
    std::array<QLabel*, 4> panels_ {};
    QList<QPair<QWidget*, QRect>> growing_; // controls that grow downward, with their base geometry
    ServiceConfig service_;
    std::unique_ptr<TranslationService> translator_; // made from service_ once it is read
    RunInputGuard* run_guard_ = nullptr; // set while a translation run waits for the service

    QString ini_path;
    QString lang_path;
    QString help_path;
    QString elements_path;
    int lang_grid_col = 0;
    bool lang_list_changed = false;
};
