#pragma once

#include "domain/services/http_exchange.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <optional>

class TermList;

// A glossary's entries: source name -> target name.
using GlossaryEntries = QMap<QString, QString>;

// The entries of the terms that occur in `texts` (codes are QElectroTech's) and have a name in
// both languages; a term marked keep stays itself where the target gives no name. Names a
// glossary cannot hold (a tab, a line break, over 1024 bytes) are left out.
GlossaryEntries GlossaryEntriesOf(const TermList& terms, const QString& sourceCode,
    const QString& targetCode, const QStringList& texts);

// One entry a line, source and target separated by a tab.
QString GlossaryTsv(const GlossaryEntries& entries);

// A glossary's language for one of DeepL's codes: the variant dropped ("PT-BR" is "PT").
QString DeepLGlossaryLanguage(const QString& deeplCode);

// POST <url>/v2/glossaries with JSON {name, source_lang, target_lang, entries, entries_format}.
HttpRequest DeepLGlossaryCreate(const QString& baseUrl, const QString& key, const QString& source,
    const QString& target, const GlossaryEntries& entries);
// DELETE <url>/v2/glossaries/<id>.
HttpRequest DeepLGlossaryDelete(const QString& baseUrl, const QString& key, const QString& id);
// GET <url>/v2/glossary-language-pairs.
HttpRequest DeepLGlossaryPairs(const QString& baseUrl, const QString& key);

// The glossaries one run makes, one per language pair at a time. A pair's glossary is reused
// while it holds the entries asked for, and made again, with the new entries added, when it
// does not. A pair that glossaries do not support, or whose glossary was refused, has none
// for the rest of the run. Safe to use from several threads.
class DeepLGlossaries {
public:
    using Send = std::function<Result<HttpAnswer>(const HttpRequest&)>;

    DeepLGlossaries(QString baseUrl, QString key);

    // The id of a glossary of the pair (DeepL's codes) holding `entries` of the terms list
    // `from`; empty when there is none. `send` carries the requests.
    QString glossaryFor(const QString& source, const QString& target,
        const GlossaryEntries& entries, const std::shared_ptr<const TermList>& from,
        const Send& send);

    // Deletes every glossary made, through `remove`; a warning for each one that is left, and
    // for each replaced one whose delete failed before.
    QStringList deleteAll(const Send& remove);

    bool isEmpty() const;

private:
    struct Made {
        QString id;
        GlossaryEntries entries;
        std::shared_ptr<const TermList> from;
    };

    bool supports(const QString& source, const QString& target, const Send& send);
    std::optional<QString> remove(const QString& id, const Send& send);

    QString baseUrl_;
    QString key_;
    mutable std::mutex mutex_;
    QHash<QString, Made> made_; // by "SOURCE>TARGET"
    QSet<QString> without_; // pairs that have no glossary in this run
    bool pairsAsked_ = false;
    std::optional<QSet<QString>> pairs_; // "source>target" in lower case, when the list came
    QStringList warnings_;
};
