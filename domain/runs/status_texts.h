#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

// "Translated:  n".
QString TranslatedText(int count);

// Panels 1 and 2 while a run is under way.
QString TranslatedPrefix();
QString DurationPrefix();

// "Duration:  " with the seconds as "%4.1f" in the given number format, then "s".
QString DurationText(qint64 elapsedMs, const QLocale& locale = QLocale::system());

// Panel 3 while the run waits for the answer of language `index` (from 0) of `count`.
QString ProgressText(int index, int count, const QString& englishName);
