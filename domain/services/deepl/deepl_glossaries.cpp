/*
 * Turns the terms found in a request's texts into a DeepL glossary per language pair, reused while
 * it covers what later requests need and replaced by a larger one when it does not. The request
 * builders only describe the HTTP calls; the caller's send function performs them, so a run and
 * its clean-up can use different transports. One mutex guards the glossaries made, the pairs given
 * up and the pending warnings. Deleting everything comes last, since it also hands over the
 * warnings gathered on the way.
 */
#include "domain/services/deepl/deepl_glossaries.h"

#include "domain/services/deepl/deepl_service.h"

#include "domain/services/failure_text.h"
#include "domain/services/service_status.h"
#include "domain/terms/term_list.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {
// The context of these texts in the translations.
struct DeepLText {
    Q_DECLARE_TR_FUNCTIONS(DeepLText)
};

// DeepL refuses a glossary term with a control character or line break, or over 1024 bytes.
bool FitsGlossary(const QString& name)
{
    // The bound is on UTF-8 bytes, not characters: 400 characters of 3 bytes each make 1200 and
    // are refused.
    if (name.isEmpty() || name.toUtf8().size() > 1024)
        return false;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            return false;
    }
    return name == name.trimmed();
}

QString PairKey(const QString& source, const QString& target)
{
    // Lower case on both sides, so that codes compare equal however they are written: "EN" and
    // "de" give "en>de".
    return source.toLower() + QLatin1Char('>') + target.toLower();
}

} // namespace

GlossaryEntries GlossaryEntriesOf(const TermList& terms, const QString& sourceCode,
    const QString& targetCode, const QStringList& texts)
{
    GlossaryEntries entries;
    for (const QString& text : texts) {
        for (const TermOccurrence& occurrence : terms.within(sourceCode, text)) {
            const Term& term = terms.terms().at(occurrence.term);
            const QString source = term.name(sourceCode);
            // A term without a name in the target language is used only if it is marked to be
            // kept; it then maps to itself.
            QString target = term.name(targetCode);
            if (target.isEmpty() && term.keep)
                target = source;
            // The first accepted entry for a source name wins; later occurrences, in this text or
            // another, change nothing.
            if (FitsGlossary(source) && FitsGlossary(target) && !entries.contains(source))
                entries.insert(source, target);
        }
    }
    return entries;
}

// One "source, tab, target" row per entry, without escaping. That works because FitsGlossary
// refuses control characters, tabs and line feeds among them; entries from elsewhere must keep to
// the same rule.
QString GlossaryTsv(const GlossaryEntries& entries)
{
    QStringList lines;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        lines.append(it.key() + QLatin1Char('\t') + it.value());
    return lines.join(QLatin1Char('\n'));
}

QString DeepLGlossaryLanguage(const QString& deeplCode)
{
    // Drops the variant: "ZH-HANS" becomes "ZH", and "en-GB" becomes "EN".
    return deeplCode.section(QLatin1Char('-'), 0, 0).toUpper();
}

HttpRequest DeepLGlossaryCreate(const QString& baseUrl, const QString& key, const QString& source,
    const QString& target, const GlossaryEntries& entries)
{
    HttpRequest request
        = DeepLAuthorized(HttpRequest::Method::Post, baseUrl, key, "/v2/glossaries");
    request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    const QJsonObject body {
        { QStringLiteral("name"), QStringLiteral("wordloom %1-%2").arg(source, target) },
        { QStringLiteral("source_lang"), source },
        { QStringLiteral("target_lang"), target },
        { QStringLiteral("entries"), GlossaryTsv(entries) },
        { QStringLiteral("entries_format"), QStringLiteral("tsv") },
    };
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return request;
}

HttpRequest DeepLGlossaryDelete(const QString& baseUrl, const QString& key, const QString& id)
{
    // The id is encoded so that it stays one path segment: "a/b" would be sent as "a%2Fb".
    return DeepLAuthorized(
        HttpRequest::Method::Delete, baseUrl, key, "/v2/glossaries/" + QUrl::toPercentEncoding(id));
}

HttpRequest DeepLGlossaryPairs(const QString& baseUrl, const QString& key)
{
    return DeepLAuthorized(HttpRequest::Method::Get, baseUrl, key, "/v2/glossary-language-pairs");
}

DeepLGlossaries::DeepLGlossaries(QString baseUrl, QString key)
    : baseUrl_(std::move(baseUrl))
    , key_(std::move(key))
{
}

// False also when only warnings are left, so that a caller who asks first still collects them
// through deleteAll.
bool DeepLGlossaries::isEmpty() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return made_.isEmpty() && warnings_.isEmpty();
}

// Returns the id of a glossary for the pair, or an empty string when the request has to go without
// one. The mutex stays locked during the network calls, so a second thread waits and finds the
// finished glossary instead of creating its own. The helpers supports and remove run under that
// lock and must not take it again.
QString DeepLGlossaries::glossaryFor(const QString& source, const QString& target,
    const GlossaryEntries& entries, const std::shared_ptr<const TermList>& from, const Send& send)
{
    if (entries.isEmpty())
        return {};
    const QString pair = PairKey(source, target);
    const std::lock_guard<std::mutex> lock(mutex_);
    if (without_.contains(pair))
        return {};
    GlossaryEntries wanted;
    const auto known = made_.constFind(pair);
    if (known != made_.constEnd()) {
        bool holds = true;
        // A missing key yields an empty string, which never equals a target that passed
        // FitsGlossary, so absent and differently translated terms both force a new glossary.
        for (auto it = entries.constBegin(); holds && it != entries.constEnd(); ++it)
            holds = known->entries.value(it.key()) == it.value();
        if (holds)
            return known->id;
        // The new glossary serves the earlier requests' terms as well, so that it is made
        // again only while the run still meets new terms; those of another list are gone.
        if (known->from == from)
            wanted = known->entries;
    } else if (!supports(source, target, send)) {
        without_.insert(pair);
        return {};
    }
    // Inserted last, so this request's translations replace older ones: a known {a: x, b: y} with
    // new {b: z, c: w} gives {a: x, b: z, c: w}.
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        wanted.insert(it.key(), it.value());

    const Result<HttpAnswer> answer
        = send(DeepLGlossaryCreate(baseUrl_, key_, source, target, wanted));
    // A failed exchange does not rule the pair out: without an earlier glossary to fall back on,
    // the next request tries again, unlike after a refusal below.
    if (!answer.ok())
        return known != made_.constEnd() ? known->id : QString();
    const QString id = QJsonDocument::fromJson(answer.value().body)
                           .object()
                           .value(QStringLiteral("glossary_id"))
                           .toString();
    if (answer.value().status < 200 || answer.value().status > 299 || id.isEmpty()) {
        // Refused (too many glossaries, an entry it does not take): the run goes on without,
        // and the terms are checked in the answers instead.
        if (known != made_.constEnd())
            return known->id;
        without_.insert(pair);
        return {};
    }
    // The old glossary is deleted only once its successor exists, so a failed create leaves the
    // pair with a usable one. A failed deletion does not stop the request; its warning waits for
    // deleteAll.
    if (known != made_.constEnd()) {
        if (const std::optional<QString> left = remove(known->id, send))
            warnings_.append(*left);
    }
    made_.insert(pair, { id, wanted, from });
    return id;
}

bool DeepLGlossaries::supports(const QString& source, const QString& target, const Send& send)
{
    if (!pairsAsked_) {
        // Set before sending, so the list is requested once even if that fails; pairs_ then stays
        // unset and no pair is excluded here.
        pairsAsked_ = true;
        const Result<HttpAnswer> answer = send(DeepLGlossaryPairs(baseUrl_, key_));
        if (answer.ok() && answer.value().status >= 200 && answer.value().status <= 299) {
            const QJsonValue list = QJsonDocument::fromJson(answer.value().body)
                                        .object()
                                        .value(QStringLiteral("supported_languages"));
            if (list.isArray()) {
                QSet<QString> pairs;
                for (const QJsonValue& item : list.toArray()) {
                    const QJsonObject object = item.toObject();
                    pairs.insert(PairKey(object.value(QStringLiteral("source_lang")).toString(),
                        object.value(QStringLiteral("target_lang")).toString()));
                }
                // An empty array counts as an answer too: every pair is then unsupported.
                pairs_ = pairs;
            }
        }
    }
    // Without the list, the glossary's create tells.
    return !pairs_ || pairs_->contains(PairKey(source, target));
}

std::optional<QString> DeepLGlossaries::remove(const QString& id, const Send& send)
{
    const Result<HttpAnswer> answer = send(DeepLGlossaryDelete(baseUrl_, key_, id));
    // Gone already is as good as deleted.
    if (answer.ok()
        && ((answer.value().status >= 200 && answer.value().status <= 299)
            || answer.value().status == 404))
        return std::nullopt;
    const QString reason = answer.ok() ? FailureMessage(StatusFailure(
                               answer.value().status, ServiceMessage(answer.value().body, key_)))
                                       : FailureMessage(WithoutKey(answer.failure(), key_));
    return DeepLText::tr("DeepL's glossary %1 could not be deleted: %2").arg(id, reason);
}

// Forgets each glossary even if its deletion failed, so a second call neither retries it nor
// repeats its warning. The parameter hides the method of the same name, hence the explicit this.
QStringList DeepLGlossaries::deleteAll(const Send& remove)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    QStringList warnings = warnings_;
    warnings_.clear();
    for (const Made& made : std::as_const(made_)) {
        if (const std::optional<QString> left = this->remove(made.id, remove))
            warnings.append(*left);
    }
    made_.clear();
    return warnings;
}
