// Language page: edits the language file in its own grid.
#include "app/uwordloom.h"

#include "ui_uwordloom.h"

#include <QKeyEvent>

void Tfrm_wordloom::setupLanguagePage()
{
    // TODO(language page): wire the tool bar, cell selection and edit commits.
}

void Tfrm_wordloom::cmd_tb01_Click()
{
    // TODO(language page)
}

bool Tfrm_wordloom::sg_pn01_languageKeyPress(QKeyEvent* event)
{
    Q_UNUSED(event);
    return false;
}

void Tfrm_wordloom::sg_pn01_languageSelectCell(int column, int row)
{
    Q_UNUSED(row);
    lang_grid_col = column;
}

void Tfrm_wordloom::sg_pn01_languageValidateEntry(
    int column, int row, const QString& oldText, const QString& newText)
{
    Q_UNUSED(column);
    if (row >= 0 && oldText != newText)
        lang_list_changed = true;
}
