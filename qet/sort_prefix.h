#pragma once

#include <QString>

// Folder names such as "10_电气" carry the folder's sort prefix; translations keep it as it is.
namespace qet {

struct SortPrefixed {
    QString prefix; // digits and '_', such as "10_"; empty when there is none
    QString rest; // what is to be translated
};

// "10_Electric" gives {"10_", "Electric"}. A text that is only a prefix has none.
SortPrefixed SplitSortPrefix(const QString& source);

// The translation with the prefix in front, once: a service that kept it, or spaced it out
// ("10 _ Elektrik"), does not get it twice.
QString WithSortPrefix(const QString& prefix, const QString& translation);

} // namespace qet
