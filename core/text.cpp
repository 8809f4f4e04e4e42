#include "core/text.h"

#include <QStringDecoder>

namespace {
bool isControlOrSpace(QChar c) { return c.unicode() <= 32; }
}

QString TrimControl(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isControlOrSpace(text.at(begin)))
        ++begin;
    while (end > begin && isControlOrSpace(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QStringList DecodeTextLines(const QByteArray& bytes)
{
    const auto encoding = QStringConverter::encodingForData(bytes);
    // Stateless: bytes cut off inside a sequence at the end are bad bytes like any other, not
    // the start of a character still to come. The byte-order mark is dropped by default.
    QStringDecoder decoder(
        encoding.value_or(QStringConverter::Utf8), QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (text.isEmpty())
        return {};
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Every line end closes one line, so a lone line end is one empty line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}
