// Export of the ticked translations to a qet_directory file and to the clipboard.
#include "translation/export.h"

#include "app/uwordloom.h"
#include "ui_uwordloom.h"

void Tfrm_wordloom::CopyToFile()
{
    // TODO(export)
}

void Tfrm_wordloom::CopyToClipboard()
{
    // TODO(export)
}
