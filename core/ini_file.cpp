#include "core/ini_file.h"

#include "core/platform.h"
#include "core/safe_write.h"
#include "core/text.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// "[name]" gives name, anything else nothing.
bool sectionName(const QString& line, QString* name)
{
    const QString t = TrimControl(line);
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return false;
    *name = TrimControl(t.mid(1, t.size() - 2));
    return true;
}

// Where the value of a "key = value" line starts in its bytes, or -1; `key` gets the trimmed
// name. '=' and the blanks are ASCII, so they never fall inside a UTF-8 sequence.
qsizetype valueStart(const QByteArray& line, QString* key)
{
    const auto blank = [&line](qsizetype i) { return uchar(line.at(i)) <= 32; };
    qsizetype first = 0;
    while (first < line.size() && blank(first))
        ++first;
    if (first < line.size() && (line.at(first) == ';' || line.at(first) == '#'))
        return -1;
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return -1;
    *key = TrimControl(QString::fromUtf8(line.left(eq)));
    if (key->isEmpty())
        return -1;
    qsizetype start = eq + 1;
    while (start < line.size() && blank(start))
        ++start;
    return start;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The bytes of a line, without its end, paired with the end: LF, CR LF or a lone CR.
template <typename Append> void splitLines(const QByteArray& bytes, Append append)
{
    qsizetype begin = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\n' && c != '\r')
            continue;
        const qsizetype endSize
            = c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n' ? 2 : 1;
        append(bytes.mid(begin, i - begin), bytes.mid(i, endSize));
        i += endSize - 1;
        begin = i + 1;
    }
    if (begin < bytes.size())
        append(bytes.mid(begin), QByteArray());
}

} // namespace

bool StorableInIni(const QString& text)
{
    for (const QChar c : text) {
        const auto category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

Result<void> IniFile::load(const QString& path)
{
    lines_.clear();
    if (!QFileInfo::exists(path))
        return {};
    const Result<QByteArray> read = ReadWholeFile(path);
    if (!read.ok())
        return Failure::of(Failure::Kind::Unreadable, read.failure().detail);
    const QByteArray& bytes = read.value();
    const auto append = [this](const QByteArray& text, const QByteArray& end) {
        lines_.append({ text, end });
    };
    const auto encoding = QStringConverter::encodingForData(bytes);
    if (encoding && *encoding != QStringConverter::Utf8) {
        // UTF-16 or UTF-32, by its byte-order mark: its bytes cannot take a UTF-8 line, so the
        // file is kept as the same text in UTF-8.
        QStringDecoder decoder(*encoding, QStringConverter::Flag::Stateless);
        splitLines(QString(decoder.decode(bytes)).toUtf8(), append);
    } else {
        splitLines(bytes, append);
    }
    return {};
}

QString IniFile::decoded(qsizetype index) const
{
    QString text = QString::fromUtf8(lines_.at(index).text);
    if (index == 0) {
        // Byte-order marks stay in the file, but they are not part of the first line's text.
        qsizetype marks = 0;
        while (marks < text.size() && text.at(marks) == QChar::ByteOrderMark)
            ++marks;
        text.remove(0, marks);
    }
    return text;
}

QByteArray IniFile::fileLineEnd() const
{
    for (const Line& line : lines_) {
        if (!line.end.isEmpty())
            return line.end;
    }
    return LineEnd();
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const
{
    bool inSection = false;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        QString name;
        if (sectionName(decoded(i), &name)) {
            inSection = sameName(name, section);
            continue;
        }
        if (!inSection)
            continue;
        const QByteArray& line = lines_.at(i).text;
        const qsizetype start = valueStart(line, &name);
        if (start >= 0 && sameName(name, key))
            return TrimControl(QString::fromUtf8(line.mid(start)));
    }
    return fallback;
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    if (!StorableInIni(section) || !StorableInIni(key) || !StorableInIni(value))
        return false;
    const QByteArray end = fileLineEnd();
    const QByteArray keyLine = key.toUtf8() + '=' + value.toUtf8();

    // A new key goes after the last key of the section's first header, or right after it.
    qsizetype insertAfter = -1;
    bool inSection = false;
    bool inFirst = false;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        QString name;
        if (sectionName(decoded(i), &name)) {
            inSection = sameName(name, section);
            inFirst = inSection && insertAfter < 0;
            if (inFirst)
                insertAfter = i;
            continue;
        }
        if (!inSection)
            continue;
        Line& line = lines_[i];
        const qsizetype start = valueStart(line.text, &name);
        if (start < 0)
            continue;
        if (sameName(name, key)) {
            // Everything up to the value stays, so the name keeps its case and its layout.
            line.text = line.text.left(start) + value.toUtf8();
            if (line.end.isEmpty())
                line.end = end;
            return true;
        }
        if (inFirst)
            insertAfter = i;
    }
    const qsizetype at = insertAfter >= 0 ? insertAfter + 1 : lines_.size();
    if (at == lines_.size() && at > 0 && lines_.constLast().end.isEmpty())
        lines_.last().end = end; // else the new line would join it
    if (insertAfter >= 0) {
        lines_.insert(at, { keyLine, end });
        return true;
    }
    if (!lines_.isEmpty() && !TrimControl(decoded(lines_.size() - 1)).isEmpty())
        lines_.append({ QByteArray(), end });
    lines_.append({ '[' + section.toUtf8() + ']', end });
    lines_.append({ keyLine, end });
    return true;
}

Result<void> IniFile::save(const QString& path) const
{
    QByteArray bytes;
    for (const Line& line : lines_)
        bytes += line.text + line.end;
    return WriteWholeFile(path, bytes);
}
