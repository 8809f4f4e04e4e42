#pragma once

#include "domain/qet/collection_fill.h"
#include "domain/qet/collection_scan.h"

#include <QList>
#include <QString>
#include <QStringList>

// One name per term: the files of a collection that give one source text different names in
// the same language.
namespace qet {

// One file's name in a language, beside its name in the source language.
struct NameUse {
    QString path;
    QString source; // trimmed
    QString lang;
    QString text; // trimmed
    int line = 0;
};

// One form a term takes, with the files that give it, in path order.
struct NameForm {
    QString text;
    QStringList paths;
    QList<int> lines; // beside `paths`
};

// A source text and language with more than one form.
struct Inconsistency {
    QString source;
    QString lang;
    // The majority first (the most files; a tie goes to the form of the first file in path
    // order), then the others by count and then by their first file.
    QList<NameForm> forms;

    const NameForm& majority() const { return forms.first(); }
};

// The inconsistencies of the uses, sorted by source text and then language.
QList<Inconsistency> FindInconsistencies(QList<NameUse> uses);

// The names of the files a scan read, beside their names in `from`: for each language the one
// QElectroTech uses, and none that is empty. Files without a name in `from` give none. With
// `langs` not empty, only those languages.
QList<NameUse> NameUses(const ScanResult& scan, const QString& from, const QStringList& langs = {});

// A proposal for each name of the term not in its form number `form`, to become it, in path
// order; their origin is Unified.
QList<Proposal> UnifyProposals(const Inconsistency& term, qsizetype form);

// A proposal for each name not in the majority form, to become it, sorted by path and then
// language.
QList<Proposal> UnifyProposals(const QList<Inconsistency>& inconsistencies);

} // namespace qet
