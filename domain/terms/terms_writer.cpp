/*
 * Writes collected terms as CSV or TBX bytes in a form that ReadTermsBytes reads back. TermsBytes
 * picks the format, and both writers take their languages from terms.codes, whose first entry is
 * the source language. Where files disagree on a name, the most frequent form is written as the
 * term and the counts go into a comment or note, which the reader skips.
 */
#include "domain/terms/terms_writer.h"

#include <QStringList>
#include <QXmlStreamWriter>

namespace {

// The reader refuses a quote inside an unquoted field and takes a record that begins with '#' as a
// comment, so both cases are quoted. The text 5" pipe becomes "5"" pipe".
QString CsvField(const QString& text, bool first)
{
    const bool quoted = text.contains(u',') || text.contains(u'"') || text.contains(u'\n')
        || text.contains(u'\r') || (first && text.startsWith(u'#'));
    if (!quoted)
        return text;
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QString CsvRow(const QStringList& fields)
{
    QStringList cells;
    for (qsizetype i = 0; i < fields.size(); ++i)
        cells.append(CsvField(fields.at(i), i == 0));
    return cells.join(u',') + u'\n';
}

// "Klimaanlage 4, Klimatisierung 2"; empty when the files agree.
QString Disagreement(const QList<NameCount>& forms)
{
    // A single form, or the empty list of a language without names, is no disagreement.
    if (forms.size() < 2)
        return {};
    QStringList parts;
    for (const NameCount& form : forms)
        parts.append(QStringLiteral("%1 %2").arg(form.text).arg(form.files));
    return parts.join(QStringLiteral(", "));
}

} // namespace

TermsFormat TermsFormatOfPath(const QString& path)
{
    // Any other ending, or none, means CSV.
    return path.endsWith(QStringLiteral(".tbx"), Qt::CaseInsensitive) ? TermsFormat::Tbx
                                                                      : TermsFormat::Csv;
}

// Turns "pt_BR" into "pt-BR", the hyphenated form xml:lang takes; QetCodeOfLanguageTag turns it
// back when the file is read.
QString LanguageTag(const QString& code)
{
    QString tag = code;
    tag.replace(u'_', u'-');
    return tag;
}

QByteArray TermsCsv(const CollectedTerms& terms)
{
    QString text = CsvRow(terms.codes);
    for (const CollectedTerm& term : terms.terms) {
        QStringList row { term.source };
        // The source is already in the row, so its code is skipped. A language without a name
        // still adds an empty cell, which keeps later names under their own codes.
        for (const QString& code : terms.codes.mid(1))
            row.append(term.name(code));
        text += CsvRow(row);
        // The counts follow their row as lines of their own, such as "# de: Klimaanlage 4,
        // Klimatisierung 2".
        for (const QString& code : terms.codes.mid(1)) {
            const QString disagreement = Disagreement(term.forms.value(code));
            if (!disagreement.isEmpty())
                text += QStringLiteral("# %1: %2\n").arg(code, disagreement);
        }
    }
    return text.toUtf8();
}

QByteArray TermsTbx(const CollectedTerms& terms)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("martif"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("TBX-Basic"));
    xml.writeAttribute(QStringLiteral("xml:lang"), LanguageTag(terms.from));
    xml.writeStartElement(QStringLiteral("martifHeader"));
    xml.writeStartElement(QStringLiteral("fileDesc"));
    xml.writeStartElement(QStringLiteral("sourceDesc"));
    xml.writeTextElement(
        QStringLiteral("p"), QStringLiteral("The names of a QElectroTech collection"));
    xml.writeEndElement(); // sourceDesc
    xml.writeEndElement(); // fileDesc
    xml.writeStartElement(QStringLiteral("encodingDesc"));
    xml.writeStartElement(QStringLiteral("p"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("XCSURI"));
    xml.writeCharacters(QStringLiteral("TBXBasicXCSV02.xcs"));
    xml.writeEndElement(); // p
    xml.writeEndElement(); // encodingDesc
    xml.writeEndElement(); // martifHeader
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeStartElement(QStringLiteral("body"));
    for (qsizetype i = 0; i < terms.terms.size(); ++i) {
        const CollectedTerm& term = terms.terms.at(i);
        xml.writeStartElement(QStringLiteral("termEntry"));
        // Numbered by place in the list, so an id is unique within the file but can change when
        // terms are added.
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("term-%1").arg(i + 1));
        for (const QString& code : terms.codes) {
            // The source text is not among the term's forms, so it is taken from term.source. A
            // language without a name gets no langSet.
            const QString name = code == terms.from ? term.source : term.name(code);
            if (name.isEmpty())
                continue;
            xml.writeStartElement(QStringLiteral("langSet"));
            xml.writeAttribute(QStringLiteral("xml:lang"), LanguageTag(code));
            const QString disagreement = Disagreement(term.forms.value(code));
            if (!disagreement.isEmpty())
                xml.writeTextElement(QStringLiteral("note"), disagreement);
            xml.writeStartElement(QStringLiteral("tig"));
            xml.writeTextElement(QStringLiteral("term"), name);
            xml.writeEndElement(); // tig
            xml.writeEndElement(); // langSet
        }
        xml.writeEndElement(); // termEntry
    }
    // Also closes body, text and martif, which are still open here.
    xml.writeEndDocument();
    return bytes;
}

QByteArray TermsBytes(const CollectedTerms& terms, TermsFormat format)
{
    return format == TermsFormat::Tbx ? TermsTbx(terms) : TermsCsv(terms);
}
