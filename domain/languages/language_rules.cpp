/*
 * Judges languages before they are saved, without changing them: whether the rows are complete,
 * whether a cell would break the file's line format, which typed characters the code column takes
 * and which codes QElectroTech would drop. The checks on rows look at trimmed text, as
 * LanguageFileLines() writes it.
 */
#include "domain/languages/language_rules.h"

#include "core/text.h"

#include <QSet>
#include <Qt>

namespace {

// Counted in UTF-8 bytes, not in characters: a lone "é" has two bytes and passes, a lone "a" does
// not.
bool isCoded(const Language& row) { return TrimControl(row.code).toUtf8().size() >= 2; }

bool isNamed(const Language& row) { return !TrimControl(row.englishName).isEmpty(); }

bool fileCannotHold(const QString& cell)
{
    const QString written = TrimControl(cell);
    return written.contains(QLatin1Char(';')) || written.contains(QLatin1Char('\n'))
        || written.contains(QLatin1Char('\r'));
}

bool takenByCodeColumn(QChar c, const QString& before)
{
    // The backspace key delivers the character \b as its text, so it has to pass here.
    if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('_')
        || c == QLatin1Char('\b'))
        return true;
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') && before.contains(QLatin1Char('_'));
}

} // namespace

SaveVerdict CheckRowsForSave(const QList<Language>& rows)
{
    int coded = 0;
    int named = 0;
    for (const Language& row : rows) {
        coded += isCoded(row) ? 1 : 0;
        named += isNamed(row) ? 1 : 0;
    }
    // One named row is enough, while a single row without a code blocks the save. An empty list
    // ends here as well, since nothing is named.
    if (named == 0)
        return SaveVerdict::NoNamedRow;
    if (coded < rows.size())
        return SaveVerdict::CodeMissing;
    return SaveVerdict::Ready;
}

std::optional<UnwritableCell> FindUnwritableCell(const QList<Language>& rows)
{
    for (int r = 0; r < rows.size(); ++r) {
        const Language& row = rows.at(r);
        const QString cells[] = { row.code, row.englishName, row.nativeName };
        for (int c = 0; c < 3; ++c) {
            if (fileCannotHold(cells[c]))
                return UnwritableCell { r, c };
        }
    }
    return std::nullopt;
}

bool RefusedInCodeColumn(int key, const QString& text, const QString& before)
{
    switch (key) {
    // Some of these keys carry a control character as their text, which the loop below would
    // refuse.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }
    // Grows with each accepted character, so "_BR" arriving as one text passes: the "_" already
    // counts when "B" is judged. A key without text passes too.
    QString typed = before;
    for (const QChar c : text) {
        if (!takenByCodeColumn(c, typed))
            return true;
        typed += c;
    }
    return false;
}

bool QetKeepsCode(const QString& code)
{
    const QString written = TrimControl(code);
    // "de" and "pt_BR" are kept; "deu" and "pt-BR" are not.
    return written.size() == 2 || (written.size() == 5 && written.at(2) == QLatin1Char('_'));
}

QStringList CodesQetDrops(const QList<Language>& rows)
{
    QStringList dropped;
    QSet<QString> seen;
    for (const Language& row : rows) {
        const QString written = TrimControl(row.code);
        // An empty code counts as dropped too and appears once as an empty string.
        if (!QetKeepsCode(written) && !seen.contains(written)) {
            seen.insert(written);
            dropped.append(written);
        }
    }
    return dropped;
}
