/*
 * Holds the rules of a translation run that need no widgets: recording the source fields, checking
 * them, composing a row's result and wording the progress texts. The recorded fields pass from
 * RecordSourceField to the check, then to TextToTranslate, and again to ComposeResult for each
 * answer.
 */
#include "translation/translate_logic.h"

#include "app/text_utils.h"

TUebersetzen RecordSourceField(bool trans, bool useit, const QString& editText)
{
    TUebersetzen field;
    field.trans = trans;
    field.useit = useit;
    field.text = trans ? TrimControl(editText) : editText;
    return field;
}

QString TextToTranslate(const std::array<TUebersetzen, 3>& fields)
{
    QString text;
    // Should several fields be marked, the last one wins.
    for (const TUebersetzen& field : fields) {
        if (field.trans)
            text = field.text;
    }
    return text;
}

QString TranslateCheckMessage(bool sourceSelected, const std::array<TUebersetzen, 3>& fields)
{
    if (!sourceSelected)
        return QStringLiteral("No source language has been specified.");
    for (int k = 0; k < 3; ++k) {
        // The text was trimmed when recorded, so a field of mere spaces is caught here too.
        if (fields[k].trans && fields[k].text.isEmpty())
            return QStringLiteral("There is no text in field %1 for translation.").arg(k + 1);
    }
    return {};
}

QString ComposeResult(const std::array<TUebersetzen, 3>& fields, const QString& translation)
{
    if (translation.isEmpty())
        return {};
    // With "Main ", a translated field 2 and the answer "Schrank", the result is "Main Schrank";
    // the space comes from field 1.
    QString result;
    for (const TUebersetzen& field : fields) {
        if (field.useit && field.trans)
            result += translation;
        else if (field.useit)
            result += field.text;
    }
    return result;
}

QString TranslatedText(int count) { return QStringLiteral("Translated:  %1").arg(count); }

QString DurationText(qint64 elapsedMs, const QLocale& locale)
{
    // Single precision, as the seconds were always computed; it decides the rounding of .x5.
    const float seconds = float(elapsedMs) / 1000.0f;
    // ASCII digits, as "%4.1f" gives them; only the decimal separator is the user's.
    QString number = QString::number(double(seconds), 'f', 1);
    number.replace(QLatin1Char('.'), locale.decimalPoint());
    // The width pads on the left: 1234 ms gives "1.2" and so " 1.2".
    return QStringLiteral("Duration:  %1s").arg(number, 4);
}

QString ProgressText(int index, int count, const QString& englishName)
{
    return QStringLiteral("%1 / %2  %3").arg(index + 1).arg(count).arg(englishName);
}
