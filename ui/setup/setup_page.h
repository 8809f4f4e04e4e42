#pragma once

#include "core/program_files.h"
#include "domain/services/service_factory.h"

#include <QString>
#include <QWidget>
#include <memory>

class QLineEdit;
class TranslationMemory;
class WindowServices;

namespace Ui {
class SetupPage;
}

// The Setup page: the QElectroTech elements folder, the translation service with its address
// and key, the translation memory and the terms file. Settings go to the settings file, keys only
// to the system keychain.
class SetupPage : public QWidget {
    Q_OBJECT

public:
    // Shows `elementsFolder`, the folder read from files.settings at start-up. The folder
    // dialog starts in `programDir` while the field is empty.
    SetupPage(WindowServices& services, const ProgramFiles& files, const QString& programDir,
        const QString& elementsFolder, QWidget* parent = nullptr);
    ~SetupPage() override;

    // The live value: the field's text as typed or chosen, untrimmed.
    QString elementsFolder() const;

    // The memory file that `[memory] file=` names, resolved.
    QString memoryPath() const;

Q_SIGNALS:
    // Another memory file was stored in the settings file.
    void memoryFileChanged(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private Q_SLOTS:
    void chooseElementsFolder();
    void cbo_pn02_serviceActivated(int index);
    void txt_pn02_service_urlEditingFinished();
    void txt_pn02_azure_regionEditingFinished();
    void storeKey();
    void removeKey();
    void txt_pn02_memory_fileEditingFinished();
    void chooseMemoryFile();
    void showOfferedLanguages();
    void checkMemory();
    void forgetMachineAnswers();
    void forgetAll();
    void exportReviewed();
    void importReviewed();
    void txt_pn02_terms_fileEditingFinished();
    void chooseTermsFile();

private:
    // What the keychain is asked and the memory opened for: only once the page is seen, so
    // that start-up never waits for them.
    void loadOnFirstShow();
    const ServiceEntry& currentService() const;
    void storeServiceField(QLineEdit* field, const char* key, const QString& refusedText);
    void showService();
    void showKeyState();
    // True when stored; a refusal or failure has been shown and the file is unchanged.
    bool store(const QString& section, const QString& key, const QString& value,
        const QString& refusedText);

    void openMemory();
    void showMemoryState();
    void showMemoryWarnings();
    bool memoryUsable(bool forWriting);
    QString fileDialogFolder() const;
    void storeTermsFile(const QString& value);

    std::unique_ptr<Ui::SetupPage> ui;
    WindowServices& services_;
    ProgramFiles files_;
    QString iniPath_;
    QString programDir_;

    ServiceSettings service_;
    QString memorySetting_; // the [memory] file= value as stored
    QString termsSetting_; // the [terms] file= value as stored
    std::unique_ptr<TranslationMemory> memory_;
    QString memoryProblem_; // why the memory cannot be used, when it cannot
    QString lastFileFolder_;
    bool loaded_ = false;
    bool keyBusy_ = false;
    bool keyStateStale_ = false;
};
