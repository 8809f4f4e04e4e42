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

namespace {

// How many UTF-16 units the character at `i` takes (two for a surrogate pair), and in `ok`
// whether XML 1.0 can hold it.
qsizetype charAt(const QString& text, qsizetype i, bool* ok)
{
    const char16_t c = text.at(i).unicode();
    // A high surrogate followed by a low one forms one character above U+FFFF, which XML allows:
    // U+1F600 is D83D DE00 and counts 2. The length is tested first, so a text that ends in a high
    // surrogate is not read past its end.
    if (QChar::isHighSurrogate(c) && i + 1 < text.size()
        && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
        *ok = true;
        return 2;
    }
    // Below U+0020 XML takes only tab, LF and CR. A surrogate that gets this far has no partner
    // and is refused like U+FFFE and U+FFFF.
    const bool control = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
    *ok = !control && c != 0xFFFE && c != 0xFFFF && !QChar::isSurrogate(c);
    // A refused character still counts 1, so the loops that step by this value always move on.
    return 1;
}

// The text with every character XML cannot hold, and every other control character, shown as
// U+FFFD, for a message.
QString shown(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        bool ok = false;
        const qsizetype n = charAt(text, i, &ok);
        // The control category also covers tab, LF, CR and U+007F to U+009F. XML can hold these,
        // but a line break among them would tear a message line apart.
        if (!ok || text.at(i).category() == QChar::Other_Control)
            out += QChar::ReplacementCharacter;
        else
            out += text.mid(i, n);
        i += n;
    }
    return out;
}

} // namespace

// Gives an index in UTF-16 units that can be used with at(), or -1 when all characters fit, as in
// an empty text. For "a", U+0001, "b" it is 1. Stepping by whole characters keeps the second half
// of a pair from being judged alone.
qsizetype FirstNonXmlChar(const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        bool ok = false;
        const qsizetype n = charAt(text, i, &ok);
        if (!ok)
            return i;
        i += n;
    }
    return -1;
}

// Goes through the source once and writes to a separate string, so the & of an entity it has just
// written is not escaped again: a<b becomes a&lt;b. The attribute flag adds the quote, tab and LF,
// which do no harm in element text.
QString EscapeXml(const QString& text, bool attribute)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        bool ok = false;
        const qsizetype n = charAt(text, i, &ok);
        const QChar c = text.at(i);
        // Comes before the other cases and keeps the output well formed for a caller that has not
        // checked the text with FirstNonXmlChar.
        if (!ok)
            out += QChar::ReplacementCharacter;
        else if (c == u'&')
            out += QLatin1String("&amp;");
        else if (c == u'<')
            out += QLatin1String("&lt;");
        else if (c == u'>')
            out += QLatin1String("&gt;");
        else if (attribute && c == u'"')
            out += QLatin1String("&quot;");
        // A parser turns a CR into LF, and tab and LF in an attribute value into spaces.
        else if (c == u'\r')
            out += QLatin1String("&#13;");
        else if (attribute && c == u'\t')
            out += QLatin1String("&#9;");
        else if (attribute && c == u'\n')
            out += QLatin1String("&#10;");
        else
            out += text.mid(i, n);
        i += n;
    }
    return out;
}

// The code is escaped as an attribute value and the text as element content, so a quote in the
// text stays as it is. Both values go into one arg() call, which fills the places together; with
// two chained calls a "%2" inside the code would be taken for the second place.
QString NameLine(const NameEntry& entry)
{
    return QStringLiteral("        <name lang=\"%1\">%2</name>")
        .arg(EscapeXml(entry.code, true), EscapeXml(entry.text, false));
}

// The frame is written even for an empty list, which gives four lines; each entry adds one.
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

// Leaves out the frame that QetDirectoryLines puts around the names, so the result is a fragment
// and no complete document. An empty list gives an empty text.
QString ClipboardText(const QList<NameEntry>& entries)
{
    QStringList lines;
    for (const NameEntry& entry : entries)
        lines.append(NameLine(entry));
    return lines.join(QStringLiteral("\r\n"));
}

// Takes each ticked row as it is: blank translations and repeated codes stay in, and judging them
// is left to the checks before an export.
QList<NameEntry> TickedEntries(const QTableWidget* grid)
{
    QList<NameEntry> entries;
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (IsRowTicked(grid, row))
            entries.append({ CellText(grid, row, kColLang), CellText(grid, row, kColTranslation),
                row, CellText(grid, row, kColLanguage) });
    }
    return entries;
}

// An empty result means that all entries can be exported, and NamesAllowExport relies on that.
// Otherwise the message names up to ten rows and counts the others.
QString NonXmlEntriesMessage(const QList<NameEntry>& entries)
{
    constexpr int kMaxListed = 10;
    QStringList rows;
    int unlisted = 0;
    for (const NameEntry& entry : entries) {
        const qsizetype inCode = FirstNonXmlChar(entry.code);
        const qsizetype inText = FirstNonXmlChar(entry.text);
        if (inCode < 0 && inText < 0)
            continue;
        // Tested only after the row has proved bad, so good rows are not counted: 12 bad rows give
        // ten lines and "2 more rows."
        if (rows.size() == kMaxListed) {
            ++unlisted;
            continue;
        }
        // If both texts are bad, only the code is reported, and of each text only the first bad
        // character.
        const bool code = inCode >= 0;
        // One unit is enough here, because charAt accepts every complete pair and refuses single
        // units only.
        const char16_t bad
            = code ? entry.code.at(inCode).unicode() : entry.text.at(inText).unicode();
        // Empty parts are left out, so no stray comma appears. Both go through shown(), as the
        // code may itself hold the bad character.
        QStringList language;
        for (const QString& part : { entry.language, entry.code }) {
            if (!part.isEmpty())
                language.append(shown(part));
        }
        // Grid rows count from 0 but the message from 1. The number is padded to four hex digits,
        // so 1 appears as U+0001.
        rows.append(QStringLiteral("Row %1 (%2): the %3 holds the character U+%4.")
                        .arg(QString::number(entry.row + 1), language.join(QStringLiteral(", ")),
                            code ? QStringLiteral("language code") : QStringLiteral("translation"),
                            QString::number(bad, 16).toUpper().rightJustified(4, u'0')));
    }
    // Rows are left unlisted only once the list is full, so an empty list means there were no bad
    // rows at all.
    if (rows.isEmpty())
        return {};
    if (unlisted > 0)
        rows.append(unlisted == 1 ? QStringLiteral("One more row.")
                                  : QStringLiteral("%1 more rows.").arg(unlisted));
    return QStringLiteral("Nothing was exported: QElectroTech cannot read a qet_directory file "
                          "with these characters.\n")
        + rows.join(u'\n') + QStringLiteral("\nRemove the characters, then export again.");
}

// A translation counts as missing when TrimControl leaves nothing of it. Rows without a tick are
// passed over, however empty they are.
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

// True means the export may go on; otherwise the user has already been told why. With no row
// ticked the count is 0, so that passes too.
bool SelectionAllowsExport(const QTableWidget* grid, Dialogs& dialogs)
{
    if (UntranslatedTickedCount(grid) == 0)
        return true;
    dialogs.message(Dialogs::Kind::Information, kMessageTitle,
        QStringLiteral("Some languages have not yet been translated. Please translate the source "
                       "text or deselect the language."));
    return false;
}

// QElectroTech cannot read a file with characters that XML cannot hold, and crashes on some.
bool NamesAllowExport(const QList<NameEntry>& entries, Dialogs& dialogs)
{
    const QString refusal = NonXmlEntriesMessage(entries);
    if (refusal.isEmpty())
        return true;
    dialogs.message(Dialogs::Kind::Error, kMessageTitle, refusal);
    return false;
}

} // namespace

void Tfrm_wordloom::CopyToFile()
{
    // Both checks come before the save dialog, so nobody picks a place for an export that is then
    // refused.
    if (!SelectionAllowsExport(ui->sg_pn00_trans, dialogs_))
        return;
    if (!NamesAllowExport(TickedEntries(ui->sg_pn00_trans), dialogs_))
        return;

    Dialogs::SaveFileRequest request;
    const QString elements = TrimControl(ui->txt_pn02_qet_elements->text());
    // The dialog starts in the elements folder from the settings field, or in the program's folder
    // if that field is blank.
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

    // The whole content is put together in memory first, so WriteWholeFile gets it in a single
    // call.
    const QByteArray bytes = QetDirectoryBytes(TickedEntries(ui->sg_pn00_trans), LineEnd());
    if (!WriteWholeFile(*chosen, bytes)) {
        dialogs_.message(Dialogs::Kind::Error, kMessageTitle,
            QStringLiteral("An error occurred while writing the file."));
        return;
    }
    showStatusMessage(QStringLiteral("copied to file"));
}

// The list is read once, so the entries that were checked are exactly those that are copied. Both
// checks return before clear(), so a refused export leaves the clipboard as it was.
void Tfrm_wordloom::CopyToClipboard()
{
    if (!SelectionAllowsExport(ui->sg_pn00_trans, dialogs_))
        return;
    const QList<NameEntry> entries = TickedEntries(ui->sg_pn00_trans);
    if (!NamesAllowExport(entries, dialogs_))
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(ClipboardText(entries));
    showStatusMessage(QStringLiteral("copied to clipboard"));
}
