// Translation page: the translate and clean commands and the T/U controls.
#include "app/uwordloom.h"

#include "ui_uwordloom.h"

#include <QKeyEvent>

void Tfrm_wordloom::setupTranslationPage()
{
    // TODO(translation page): wire the tool bar, the T and U controls.
}

void Tfrm_wordloom::cmd_tb00_Click()
{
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
    Q_UNUSED(event);
}

void Tfrm_wordloom::rb_trans_Click() { }

void Tfrm_wordloom::cb_useit_Click() { }

void Tfrm_wordloom::TranslateCommand() { }

void Tfrm_wordloom::CleanCommand() { }
