/*
 * Turns a list of names into the bytes to save, checking the names first and then letting the kind
 * of file choose the writer.
 */
#include "qet/names_save.h"

#include "qet/element_names.h"
#include "qet/name_checks.h"
#include "qet/qet_directory_writer.h"

#include <QCoreApplication>

namespace qet {

Result<QByteArray> SavedBytes(const NamesFile& file, const QList<Name>& names)
{
    // Runs before either writer, so one bad name refuses the whole save.
    for (const Name& name : names) {
        if (!IsXmlSafe(name.code) || !IsXmlSafe(name.text))
            return Failure::of(Failure::Kind::Invalid,
                QCoreApplication::translate("QetText",
                    "%1: the name for \"%2\" holds a character that XML 1.0 cannot "
                    "carry; nothing was written")
                    .arg(file.path, name.code));
    }
    if (file.kind == FileKind::Element)
        return ElementBytesWithNames(file, names);
    return QetDirectoryBytes(names, file.rootAttributes);
}

} // namespace qet
