#pragma once

#include <QString>

// Folder names such as "10_electric" carry a sort prefix. QElectroTech orders folders by their
// folder names, so a prefix in a shown name is only noise: it is not translated, and new names
// do not get it.
namespace qet {

struct SortPrefixed {
    QString prefix; // digits and '_', such as "10_"; empty when there is none
    QString rest; // what is to be translated
};

// "10_Electric" gives {"10_", "Electric"}. A text that is only a prefix has none.
SortPrefixed SplitSortPrefix(const QString& source);

// The sort prefix of the folder that holds `path` (a qet_directory or an element), such as
// "10_" for "…/10_electric/qet_directory"; empty when its name has none.
QString FolderSortPrefix(const QString& path);

// The text begins with `prefix`, also spaced out as a service may give it ("10 _ Elektrik").
bool BeginsWithSortPrefix(const QString& text, const QString& prefix);

} // namespace qet
