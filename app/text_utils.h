#pragma once

#include <QString>

// Removes every character of code 0 to 32 at both ends; a no-break space and all other
// characters stay. QString::trimmed() would also strip Unicode spaces, which must survive.
QString TrimControl(const QString& text);
