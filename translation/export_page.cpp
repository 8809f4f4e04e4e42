// Export of the ticked translations to a qet_directory file and to the clipboard.
#include "app/uwordloom.h"
#include "core/dialogs.h"
#include "core/platform.h"
#include "core/safe_write.h"
#include "core/text.h"
#include "translation/export.h"
#include "translation/trans_grid.h"
#include "ui_uwordloom.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTableWidget>

namespace {

// Counts on the list from TickedEntries, so rows without a tick cannot hold up the export. The
// message is shown here, and callers only have to return on false.
bool SelectionAllowsExport(const QTableWidget* grid, Dialogs& dialogs)
{
    if (UntranslatedCount(TickedEntries(grid)) == 0)
        return true;
    dialogs.message(Dialogs::Kind::Information, kMessageTitle,
        QStringLiteral("Some languages have not yet been translated. Please translate the source "
                       "text or deselect the language."));
    return false;
}

// QElectroTech cannot read a file with characters that XML cannot hold, and crashes on some.
bool NamesAllowExport(const QList<NameEntry>& entries, Dialogs& dialogs)
{
    // The text serves as result and message in one: empty lets the export pass, anything else is
    // shown as it is.
    const QString refusal = NonXmlEntriesMessage(entries);
    if (refusal.isEmpty())
        return true;
    dialogs.message(Dialogs::Kind::Error, kMessageTitle, refusal);
    return false;
}

} // namespace

// Works as a chain of early returns: missing translations, characters that XML cannot hold, a
// cancelled dialog, a No to overwriting and a failed write each end it. Only a full run reaches
// the status message.
void Tfrm_wordloom::CopyToFile()
{
    if (!SelectionAllowsExport(ui->sg_pn00_trans, dialogs_))
        return;
    if (!NamesAllowExport(TickedEntries(ui->sg_pn00_trans), dialogs_))
        return;

    Dialogs::SaveFileRequest request;
    const QString elements = TrimControl(ui->txt_pn02_qet_elements->text());
    // A blank field falls back to the program's folder, made absolute so that the dialog does not
    // depend on the current directory.
    request.initialDir = elements.isEmpty() ? QFileInfo(program_dir_).absoluteFilePath() : elements;
    request.title = QStringLiteral("Select storage location for the file.");
    request.fileName = QStringLiteral("qet_directory");
    request.filter = QStringLiteral("(*)|*");
    const std::optional<QString> chosen = dialogs_.saveFile(request);
    // No value means the dialog was cancelled. This is reported, whereas a No to overwriting ends
    // the export without a further message.
    if (!chosen) {
        dialogs_.message(Dialogs::Kind::Information, kMessageTitle,
            QStringLiteral("File export canceled by user."));
        return;
    }

    // The old file is replaced only once the new one is complete, so No and failures keep it.
    if (QFileInfo::exists(*chosen)
        && !dialogs_.message(Dialogs::Kind::Question, kMessageTitle,
            QStringLiteral("The file already exists. Should the file be overwritten?")))
        return;

    const QByteArray bytes = QetDirectoryBytes(TickedEntries(ui->sg_pn00_trans), LineEnd());
    // A false result is the only sign of a failed write, so it must be tested before success is
    // reported.
    if (!WriteWholeFile(*chosen, bytes)) {
        dialogs_.message(Dialogs::Kind::Error, kMessageTitle,
            QStringLiteral("An error occurred while writing the file."));
        return;
    }
    showStatusMessage(QStringLiteral("copied to file"));
}

void Tfrm_wordloom::CopyToClipboard()
{
    if (!SelectionAllowsExport(ui->sg_pn00_trans, dialogs_))
        return;
    const QList<NameEntry> entries = TickedEntries(ui->sg_pn00_trans);
    // Checks the same list that is copied below, and does so before the clipboard is cleared, so a
    // refusal keeps its old content.
    if (!NamesAllowExport(entries, dialogs_))
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(ClipboardText(entries));
    showStatusMessage(QStringLiteral("copied to clipboard"));
}
