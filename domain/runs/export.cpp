// The lines of a qet_directory file and of the clipboard, and the checks before an export.
#include "domain/runs/export.h"

#include "core/text.h"

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct ExportText {
    Q_DECLARE_TR_FUNCTIONS(ExportText)
};
} // namespace

namespace {

// The character at an index: how many UTF-16 units it takes (two for a surrogate pair), and
// whether XML 1.0 can hold it.
struct XmlChar {
    qsizetype size = 1;
    bool ok = true;
};

// `i` must lie inside the text. The size is 1 even for a character that is not ok, so the loops
// that step by it always move on.
XmlChar charAt(const QString& text, qsizetype i)
{
    const char16_t c = text.at(i).unicode();
    // A high surrogate counts as a pair just when a low one follows; at the end of the text, or
    // before anything else, it falls through and is reported as lone.
    if (QChar::isHighSurrogate(c) && i + 1 < text.size()
        && QChar::isLowSurrogate(text.at(i + 1).unicode()))
        return { 2, true };
    const bool control = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
    return { 1, !control && c != 0xFFFE && c != 0xFFFF && !QChar::isSurrogate(c) };
}

// The text with every character XML cannot hold, and every other control character, shown as
// U+FFFD, for a message.
QString shown(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        const auto [n, ok] = charAt(text, i);
        // The category test also catches tab, LF and CR, which XML allows but which would break up
        // the message's one line for each row.
        if (!ok || text.at(i).category() == QChar::Other_Control)
            out += QChar::ReplacementCharacter;
        else
            out += text.mid(i, n);
        i += n;
    }
    return out;
}

} // namespace

qsizetype FirstNonXmlChar(const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        const auto [n, ok] = charAt(text, i);
        if (!ok)
            return i;
        i += n;
    }
    return -1;
}

QString EscapeXml(const QString& text, bool attribute)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // Each input character is looked at once and the output is never read again, so the order
        // of the replacements cannot escape twice. Text that already holds "&lt;" becomes
        // "&amp;lt;" and is read back as it was typed.
        const auto [n, ok] = charAt(text, i);
        const QChar c = text.at(i);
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

QString NameLine(const NameEntry& entry)
{
    return QStringLiteral("        <name lang=\"%1\">%2</name>")
        .arg(EscapeXml(entry.code, true), EscapeXml(entry.text, false));
}

QStringList QetDirectoryLines(const QList<NameEntry>& entries)
{
    // The entries keep the order they are given in; nothing is sorted here. With no entries the
    // <names> tags still stand, on two lines with nothing between them.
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
    // The line end follows the last line too: two entries make six lines and six line ends.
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

QString NonXmlEntriesMessage(const QList<NameEntry>& entries)
{
    // Caps the length of the message: with 13 bad entries, ten are listed and the last row says "3
    // more rows."
    constexpr int kMaxListed = 10;
    QStringList rows;
    int unlisted = 0;
    for (const NameEntry& entry : entries) {
        const qsizetype inCode = FirstNonXmlChar(entry.code);
        const qsizetype inText = FirstNonXmlChar(entry.text);
        if (inCode < 0 && inText < 0)
            continue;
        // Stands after the test for clean entries, so that `unlisted` counts bad ones alone.
        if (rows.size() == kMaxListed) {
            ++unlisted;
            continue;
        }
        // An entry bad in both places is reported for its code; the text's character shows up at
        // the next try, once the code is mended.
        const bool code = inCode >= 0;
        // One UTF-16 unit is enough here, since a surrogate pair is never bad: what was found is a
        // single unit, at worst a lone surrogate.
        const char16_t bad
            = code ? entry.code.at(inCode).unicode() : entry.text.at(inText).unicode();
        QStringList language;
        // The code may itself hold the bad character, so both parts pass through shown(). Empty
        // parts are left out, which avoids a stray comma.
        for (const QString& part : { entry.language, entry.code }) {
            if (!part.isEmpty())
                language.append(shown(part));
        }
        // Rows count from 0 in Qt and from 1 in the message. The character is padded to four hex
        // digits: 0x1 reads "U+0001".
        rows.append(ExportText::tr("Row %1 (%2): the %3 holds the character U+%4.")
                        .arg(QString::number(entry.row + 1), language.join(QStringLiteral(", ")),
                            code ? ExportText::tr("language code") : ExportText::tr("translation"),
                            QString::number(bad, 16).toUpper().rightJustified(4, u'0')));
    }
    // The empty string is the caller's sign that the export may go on.
    if (rows.isEmpty())
        return {};
    if (unlisted > 0)
        rows.append(unlisted == 1 ? ExportText::tr("One more row.")
                                  : ExportText::tr("%1 more rows.").arg(unlisted));
    return ExportText::tr("Nothing was exported: QElectroTech cannot read a qet_directory file "
                          "with these characters.\n")
        + rows.join(u'\n') + ExportText::tr("\nRemove the characters, then export again.");
}

int UntranslatedCount(const QList<NameEntry>& entries)
{
    int count = 0;
    for (const NameEntry& entry : entries) {
        // A text of spaces alone counts as untranslated, just as an empty one does.
        if (TrimControl(entry.text).isEmpty())
            ++count;
    }
    return count;
}
