#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// Reading the names of a QElectroTech folder (its qet_directory file) or element (.elmt).
namespace qet {

enum class FileKind {
    Directory, // qet_directory: <qet-directory><names>…
    Element, // .elmt: <definition …><names>…
};

// One <name lang="code">text</name>, as read, or as it is to be written.
struct Name {
    QString code;
    QString text;
    int line = 0; // line of its start tag in the file; 0 for a name the file does not hold
    // Its <name> element's bytes in the file, so that a save changes it in place or not at all;
    // -1 for a new name, and for a file that cannot be rewritten in place.
    qsizetype begin = -1;
    qsizetype end = -1;
    // Its content, between the tags, when that is only text and entity references; -1 when it
    // holds anything else (CDATA, a comment, an element) or the element is empty-tagged.
    qsizetype textBegin = -1;
    qsizetype textEnd = -1;
    bool isNew = false; // added or edited, not yet in the file
};

// Where the <names> block stands in the file's bytes.
struct NamesBlock {
    int line = 0; // line of <names>
    qsizetype openBegin = 0; // '<' of <names …> (or of <names/>)
    qsizetype openEnd = 0; // after its '>'
    qsizetype closeBegin = 0; // '<' of </names>; equal to openEnd when self-closing
    qsizetype closeEnd = 0; // after the '>' of </names>; equal to openEnd when self-closing
    bool selfClosing = false;
    int otherLine = 0; // line of the first comment, text or element in it besides <name>
    int cdataLine = 0; // line of the first CDATA section in it, in a name or not
};

struct NamesFile {
    QString path; // the file read: for a folder, its qet_directory
    FileKind kind = FileKind::Directory;
    QByteArray bytes; // the file as read: all of it, unless `complete` is false
    bool complete = true; // false when only the head of an element was kept, for a scan
    QList<Name> names; // in file order, duplicates and codes QElectroTech drops included
    std::optional<NamesBlock> block; // absent when the file has no <names>
    // Line of a second <names> block in a qet_directory (whose names are in `names` too); 0
    // when there is none. An element is read only up to the end of its first.
    int secondBlockLine = 0;
    QList<QPair<QString, QString>> rootAttributes; // of <qet-directory>, in file order
    // Why the bytes cannot be rewritten in place (an encoding other than UTF-8); empty if they can.
    QString notRewritable;
};

// The file that holds a path's names: a folder's qet_directory, else the path itself.
QString NamesFilePath(const QString& path);

enum class ReadScope {
    WholeFile, // to write it back
    NamesOnly, // to look at its names: of an element only the head is kept, as far as </names>
};

// Reads a qet_directory file, a folder's qet_directory or an element's <names> block. The
// kind follows the root element. An element is parsed only up to </names>, but in either scope
// the whole file is read and must be UTF-8 (unless it declares another encoding), so that both
// scopes accept the same files. A document type declaration, and with it any entity
// declaration, is refused. A failure's detail names the file and, for malformed content, the
// line: "PATH, line N: reason".
Result<NamesFile> ReadNamesFile(const QString& path, ReadScope scope = ReadScope::WholeFile);

// The same for bytes already read, all of the file; `path` is only used in messages.
Result<NamesFile> ParseNamesFile(const QByteArray& bytes, const QString& path);

} // namespace qet
