/*
 * Records the source fields of a translate command and later joins the translation back into them.
 * The trimming in RecordSourceField lets TranslateCheckMessage find a field of blanks with a plain
 * isEmpty(), and ComposeResult adds no separators of its own.
 */
#include "domain/runs/source_fields.h"

#include "core/text.h"

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct SourceFieldsText {
    Q_DECLARE_TR_FUNCTIONS(SourceFieldsText)
};
} // namespace

SourceField RecordSourceField(bool trans, bool useit, const QString& editText)
{
    SourceField field;
    field.trans = trans;
    field.useit = useit;
    field.text = trans ? TrimControl(editText) : editText;
    return field;
}

QString TextToTranslate(const SourceFields& fields)
{
    // If several fields are marked, the last one wins.
    QString text;
    for (const SourceField& field : fields) {
        if (field.trans)
            text = field.text;
    }
    return text;
}

QString TranslateCheckMessage(bool sourceSelected, const SourceFields& fields)
{
    if (!sourceSelected)
        return SourceFieldsText::tr("No source language has been specified.");
    for (int k = 0; k < 3; ++k) {
        if (fields[k].trans && fields[k].text.isEmpty())
            return SourceFieldsText::tr("There is no text in field %1 for translation.").arg(k + 1);
    }
    return {};
}

QString ComposeResult(const SourceFields& fields, const QString& translation)
{
    if (translation.isEmpty())
        return {};
    QString result;
    for (const SourceField& field : fields) {
        // With "No. " used, "Wheel" used and translated as "Rad", and the third field unused, the
        // result is "No. Rad".
        if (field.useit && field.trans)
            result += translation;
        else if (field.useit)
            result += field.text;
    }
    return result;
}
