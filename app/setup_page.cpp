// Setup page: the elements folder and the settings file.
#include "app/uwordloom.h"

#include "app/settings.h"
#include "core/dialogs.h"
#include "core/ini_file.h"
#include "core/text.h"
#include "ui_uwordloom.h"

#include <QDir>

namespace {
const QString kIniError = QStringLiteral("An error occurred while processing the INI file.");
const QString kFolderRefused
    = QStringLiteral("The folder was not stored: its path holds a line break or another control "
                     "character, which the INI file cannot hold.");
}

void Tfrm_wordloom::setupSetupPage()
{
    connect(ui->cmd_pn02_qet_elements, &QPushButton::clicked, this,
        &Tfrm_wordloom::cmd_pn02_qet_elementsClick);
}

// Last step of start-up.
void Tfrm_wordloom::ReadSettingsAtStartup()
{
    IniFile ini;
    if (!ini.load(ini_path).ok()) {
        dialogs_.message(Dialogs::Kind::Warning, kMessageTitle, kIniError);
        return;
    }
    service_ = ReadServiceConfig(ini);
    elements_path = ini.value(kElementsSection, kElementsKey);
    ui->txt_pn02_qet_elements->setText(elements_path);
}

void Tfrm_wordloom::cmd_pn02_qet_elementsClick()
{
    const QString old = TrimControl(ui->txt_pn02_qet_elements->text());
    const QString start = old.isEmpty() ? QDir(program_dir_).absolutePath() : old;
    const auto chosen = dialogs_.chooseFolder(
        start, QStringLiteral("Select location of the folder QET-Elements."));
    if (!chosen) {
        dialogs_.message(
            Dialogs::Kind::Information, kMessageTitle, QStringLiteral("Canceled by the user."));
        return;
    }
    const QString folder = TrimControl(*chosen);
    if (folder == old)
        return;
    const Result<void> result = WriteElementsFolder(ini_path, folder);
    if (!result && result.failure().kind == Failure::Kind::Invalid) {
        // Refused like a cancel: the field keeps its text, so nothing else uses the path.
        dialogs_.message(Dialogs::Kind::Warning, kMessageTitle, kFolderRefused);
        return;
    }
    // The field shows the choice even when it cannot be stored.
    ui->txt_pn02_qet_elements->setText(folder);
    if (!result)
        dialogs_.message(Dialogs::Kind::Warning, kMessageTitle, kIniError);
}
