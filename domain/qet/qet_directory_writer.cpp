/*
 * Turns names into the bytes of a whole qet_directory file. QetDirectoryBytes builds the text from
 * the root tag inward, sorts the names by code and hands each to NameElement, which trims the text
 * and sends code and text through the two escape functions. Both of these share one loop and
 * differ in a flag that adds the attribute-only cases. The text becomes UTF-8 in one step at the
 * end.
 */
#include "domain/qet/qet_directory_writer.h"

#include <algorithm>

namespace {

QString Escape(const QString& text, bool attribute)
{
    QString out;
    out.reserve(text.size() + 16);
    // The look-back reads the input and not `out`, so earlier replacements do not disturb it: in
    // "a]]>" the '>' at index 3 finds ']' at 2 and 1 and is escaped, in "a>b" it stays.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'<')
            out += QLatin1String("&lt;");
        else if (c == u'&')
            out += QLatin1String("&amp;");
        else if (c == u'>' && i >= 2 && text.at(i - 1) == u']' && text.at(i - 2) == u']')
            out += QLatin1String("&gt;"); // "]]>" must not stand in character data
        else if (c == u'\r')
            out += QLatin1String("&#xd;");
        else if (attribute && c == u'"')
            out += QLatin1String("&quot;");
        else if (attribute && c == u'\n')
            out += QLatin1String("&#xa;");
        else if (attribute && c == u'\t')
            out += QLatin1String("&#x9;");
        else
            out += c;
    }
    return out;
}

} // namespace

namespace qet {

QString EscapeText(const QString& text) { return Escape(text, false); }

QString EscapeAttribute(const QString& value) { return Escape(value, true); }

QString NameElement(const QString& code, const QString& text)
{
    // Both values go into one arg() call, so a "%2" inside the code is not taken for the second
    // placeholder.
    return QStringLiteral("<name lang=\"%1\">%2</name>")
        .arg(EscapeAttribute(code), EscapeText(text.trimmed()));
}

QList<Name> SortedByCode(QList<Name> names)
{
    std::stable_sort(
        names.begin(), names.end(), [](const Name& a, const Name& b) { return a.code < b.code; });
    return names;
}

QByteArray QetDirectoryBytes(
    const QList<Name>& names, const QList<QPair<QString, QString>>& rootAttributes)
{
    QString out = QStringLiteral("<qet-directory");
    // Just the value is escaped; the attribute's name goes in as given and must already be a valid
    // XML name.
    for (const auto& [attribute, value] : rootAttributes)
        out += QStringLiteral(" %1=\"%2\"").arg(attribute, EscapeAttribute(value));
    out += QLatin1String(">\n");
    if (names.isEmpty()) {
        out += QLatin1String("    <names/>\n");
    } else {
        out += QLatin1String("    <names>\n");
        for (const Name& name : SortedByCode(names))
            out += QLatin1String("        ") + NameElement(name.code, name.text) + u'\n';
        out += QLatin1String("    </names>\n");
    }
    out += QLatin1String("</qet-directory>\n");
    return out.toUtf8();
}

} // namespace qet
