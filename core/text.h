#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Removes every character of code 0 to 32 at both ends; a no-break space and all other
// characters stay. QString::trimmed() would also strip Unicode spaces, which must survive.
QString TrimControl(const QString& text);

// Decodes a text file: a UTF-8 or UTF-16 byte-order mark is honoured, else UTF-8;
// CR LF, LF and a lone CR all end a line, and a final line end adds no empty line. Each bad
// byte, a sequence cut off at the end included, becomes U+FFFD.
QStringList DecodeTextLines(const QByteArray& bytes);
