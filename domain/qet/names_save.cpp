/*
 * Checks each given name, changed or not, for characters XML cannot carry, then hands over to
 * SplicedNames; one bad code or text stops the save before any bytes are built.
 */
#include "domain/qet/names_save.h"

#include "domain/qet/name_checks.h"
#include "domain/qet/names_splice.h"

#include <QCoreApplication>

namespace qet {

Result<QByteArray> SavedBytes(const NamesFile& file, const QList<Name>& names)
{
    for (const Name& name : names) {
        if (!IsXmlSafe(name.code) || !IsXmlSafe(name.text))
            return Failure::of(Failure::Kind::Invalid,
                QCoreApplication::translate("QetText",
                    "%1: the name for \"%2\" holds a character that XML 1.0 cannot "
                    "carry; nothing was written")
                    .arg(file.path, name.code));
    }
    return SplicedNames(file, names);
}

} // namespace qet
