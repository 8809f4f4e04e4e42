#pragma once

#include <QString>
#include <array>

// The state of one source field as the translate command sees it.
struct SourceField {
    bool trans = false;
    bool useit = false;
    QString text;
};

// Fields 1 to 3, as one translate command records them.
using SourceFields = std::array<SourceField, 3>;

// The state of one source field, with the text to translate trimmed and every other text kept
// exactly as typed (their spaces are the separators of the result).
SourceField RecordSourceField(bool trans, bool useit, const QString& editText);

// The text of the translated field; empty when no field is translated.
QString TextToTranslate(const SourceFields& fields);

// The message of the first failing check before the probe, or empty when all pass.
QString TranslateCheckMessage(bool sourceSelected, const SourceFields& fields);

// A row's Translation: the used fields in order 1, 2, 3, the translated one contributing the
// translation and the others their own text. Empty when the language got no translation.
QString ComposeResult(const SourceFields& fields, const QString& translation);
