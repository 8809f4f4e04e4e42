// Export of the ticked translations to a qet_directory file and to the clipboard.
#include "translation/export.h"

#include "app/dialogs.h"
#include "app/platform.h"
#include "app/safe_write.h"
#include "app/text_utils.h"
#include "app/uwordloom.h"
#include "translation/trans_grid.h"
#include "ui_uwordloom.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTableWidget>

QString EscapeXml(const QString& text, bool attribute)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += QLatin1String("&amp;");
        else if (c == u'<')
            out += QLatin1String("&lt;");
        else if (c == u'>')
            out += QLatin1String("&gt;");
        else if (attribute && c == u'"')
            out += QLatin1String("&quot;");
        else
            out += c;
    }
    return out;
}

QString NameLine(const NameEntry& entry)
{
    return QStringLiteral("        <name lang=\"%1\">%2</name>")
        .arg(EscapeXml(entry.code, true), EscapeXml(entry.text, false));
}

QStringList QetDirectoryLines(const QList<NameEntry>& entries)
{
    QStringList lines { QStringLiteral("<qet-directory>"), QStringLiteral("    <names>") };
    for (const NameEntry& entry : entries)
        lines.append(NameLine(entry));
    lines.append(QStringLiteral("    </names>"));
    lines.append(QStringLiteral("</qet-directory>"));
    return lines;
}

QByteArray QetDirectoryBytes(const QList<NameEntry>& entries, const QByteArray& lineEnd)
{
    QByteArray bytes;
    for (const QString& line : QetDirectoryLines(entries))
        bytes += line.toUtf8() + lineEnd;
    return bytes;
}

QString ClipboardText(const QList<NameEntry>& entries)
{
    QStringList lines;
    for (const NameEntry& entry : entries)
        lines.append(NameLine(entry));
    return lines.join(QStringLiteral("\r\n"));
}

QList<NameEntry> TickedEntries(const QTableWidget* grid)
{
    QList<NameEntry> entries;
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (IsRowTicked(grid, row))
            entries.append({ CellText(grid, row, kColLang), CellText(grid, row, kColTranslation) });
    }
    return entries;
}

int UntranslatedTickedCount(const QTableWidget* grid)
{
    int count = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (IsRowTicked(grid, row) && TrimControl(CellText(grid, row, kColTranslation)).isEmpty())
            ++count;
    }
    return count;
}

namespace {

bool SelectionAllowsExport(const QTableWidget* grid, Dialogs& dialogs)
{
    if (UntranslatedTickedCount(grid) == 0)
        return true;
    dialogs.message(Dialogs::Kind::Information, kMessageTitle,
        QStringLiteral("Some languages have not yet been translated. Please translate the source "
                       "text or deselect the language."));
    return false;
}

} // namespace

void Tfrm_wordloom::CopyToFile()
{
    if (!SelectionAllowsExport(ui->sg_pn00_trans, dialogs_))
        return;

    Dialogs::SaveFileRequest request;
    const QString elements = TrimControl(ui->txt_pn02_qet_elements->text());
    request.initialDir = elements.isEmpty() ? QFileInfo(program_dir_).absoluteFilePath() : elements;
    request.title = QStringLiteral("Select storage location for the file.");
    request.fileName = QStringLiteral("qet_directory");
    request.filter = QStringLiteral("(*)|*");
    const std::optional<QString> chosen = dialogs_.saveFile(request);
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
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(ClipboardText(TickedEntries(ui->sg_pn00_trans)));
    showStatusMessage(QStringLiteral("copied to clipboard"));
}
