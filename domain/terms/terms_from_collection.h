#pragma once

#include "domain/qet/collection_fill.h"
#include "domain/qet/collection_scan.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TranslationMemory;

// One form that files give a term in a language, and how many files give it.
struct NameCount {
    QString text;
    int files = 0;
};

// A short source text that many files of a collection share, with the names people gave it.
struct CollectedTerm {
    QString source; // its most frequent form, without a sort prefix
    int files = 0; // the files whose source text it is
    // Language -> every form the files give, the majority first, then by count; a tie goes to
    // the form of the first file in path order. Only languages some file names.
    QHash<QString, QList<NameCount>> forms;

    // The majority form in `code`; empty when no file names it.
    QString name(const QString& code) const;
    // Whether the files name it in more than one form in some language.
    bool conflicts() const;
};

struct CollectedTerms {
    QString from;
    QStringList codes; // `from` first, then the others some term is named in, sorted
    QList<CollectedTerm> terms; // sorted by source text, ignoring case
};

struct TermsOptions {
    QString from = QStringLiteral("en");
    int minFiles = 3; // a text given by fewer files is no term
    int maxWords = 3;
};

// The terms of a scanned collection: the source texts of at most `maxWords` words (their sort
// prefix aside; case and inner blanks do not part them) that at least `minFiles` files give,
// with the names people wrote for them. A name the memory holds as a service's answer for that
// text and language is a fill's, not a person's, and does not count; without a memory every
// name counts. A text no file names in another language is left out: it says nothing.
CollectedTerms CollectTerms(
    const qet::ScanResult& scan, const TermsOptions& options, TranslationMemory* memory);

// Making a terms list of a folder, for the command line and the window alike.
struct TermsRequest {
    QString folder;
    bool elements = false; // .elmt elements as well
    TermsOptions options;
    QString memoryPath; // empty, or a file that does not exist: no memory
};

struct TermsRun {
    qet::ScanResult scan; // for the files it could not read and the links it did not follow
    CollectedTerms terms;
    QStringList warnings; // the memory's, for the user
};

// Scans the folder (with the known wrong codes taken as the codes meant) and collects its
// terms. A memory that does not exist is not made: it holds no answers.
TermsRun CollectFolderTerms(const TermsRequest& request, const qet::FillControl& control = {});
