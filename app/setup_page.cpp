// Setup page: the elements folder and the settings file.
#include "app/uwordloom.h"

#include "app/settings_file.h"
#include "ui_uwordloom.h"

void Tfrm_wordloom::setupSetupPage()
{
    connect(ui->cmd_pn02_qet_elements, &QPushButton::clicked, this,
        &Tfrm_wordloom::cmd_pn02_qet_elementsClick);
}

// Last step of start-up.
void Tfrm_wordloom::ReadSettingsAtStartup()
{
    IniFile ini;
    if (ini.load(ini_path))
        service_ = ReadServiceConfig(ini);
    // TODO(settings): elements folder and its warning.
}

void Tfrm_wordloom::cmd_pn02_qet_elementsClick()
{
    // TODO(settings)
}
