#pragma once

#include <QString>
#include <QStringList>

// A generated collection shaped like QElectroTech's official one: nested folders, each with a
// qet_directory, elements spread among them, and languages covered unevenly, as translation
// work arrives one language at a time.
struct CollectionShape {
    int directories = 1000;
    int elements = 0;
    QStringList languages; // empty: the collection's 28 most used codes, "en" first
    double missingShare = 0.64; // of all folder × language slots; the first language is never
                                // missing, as it is the source
    int distinctNames = 800; // English folder names, repeated across the tree
    double prefixedShare = 0.25; // folders whose names carry a sort prefix such as "20_"
    quint32 seed = 16;
};

struct GeneratedCollection {
    int directories = 0;
    int elements = 0;
    QStringList languages;
    int slots = 0; // folder × language
    int missing = 0; // of the slots
    int distinctNames = 0;
};

// The 28 codes the collection uses most, "en" first.
QStringList CollectionLanguages();

// Writes the collection into `root` (which must exist and be empty). The same shape always
// gives the same files.
GeneratedCollection GenerateCollection(const QString& root, const CollectionShape& shape);
