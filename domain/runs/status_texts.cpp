#include "domain/runs/status_texts.h"

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct StatusText {
    Q_DECLARE_TR_FUNCTIONS(StatusText)
};
} // namespace

QString TranslatedText(int count) { return StatusText::tr("Translated:  %1").arg(count); }

QString TranslatedPrefix() { return StatusText::tr("Translated:  "); }

QString DurationPrefix() { return StatusText::tr("Duration:  "); }

QString DurationText(qint64 elapsedMs, const QLocale& locale)
{
    // Single precision, as the seconds were always computed; it decides the rounding of .x5.
    const float seconds = float(elapsedMs) / 1000.0f;
    // ASCII digits, as "%4.1f" gives them; only the decimal separator is the user's.
    QString number = QString::number(double(seconds), 'f', 1);
    number.replace(QLatin1Char('.'), locale.decimalPoint());
    return StatusText::tr("Duration:  %1s").arg(number, 4);
}

QString ProgressText(int index, int count, const QString& englishName)
{
    return QStringLiteral("%1 / %2  %3").arg(index + 1).arg(count).arg(englishName);
}
