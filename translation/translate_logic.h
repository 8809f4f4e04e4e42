#pragma once

#include "app/uwordloom.h"

#include <QLocale>
#include <QString>
#include <array>

// The state of one source field, with the text to translate trimmed and every other text kept
// exactly as typed (their spaces are the separators of the result).
TUebersetzen RecordSourceField(bool trans, bool useit, const QString& editText);

// The text of the translated field; empty when no field is translated.
QString TextToTranslate(const std::array<TUebersetzen, 3>& fields);

// The message of the first failing check before the probe, or empty when all pass.
QString TranslateCheckMessage(bool sourceSelected, const std::array<TUebersetzen, 3>& fields);

// A row's Translation: the used fields in order 1, 2, 3, the translated one contributing the
// translation and the others their own text. Empty when the language got no translation.
QString ComposeResult(const std::array<TUebersetzen, 3>& fields, const QString& translation);

// "Translated:  n".
QString TranslatedText(int count);

// "Duration:  " with the seconds as "%4.1f" in the given number format, then "s".
QString DurationText(qint64 elapsedMs, const QLocale& locale = QLocale::system());

// Panel 3 while the run waits for the answer of language `index` (from 0) of `count`.
QString ProgressText(int index, int count, const QString& englishName);
