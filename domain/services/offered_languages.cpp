/*
 * Keeps the list of languages a server offers and finds a stored code in it. The list is fetched
 * at most once, under a mutex, and either the offer or the failure is kept. Code lookups use that
 * list when there is one and the service's table when there is not.
 */
#include "domain/services/offered_languages.h"

#include "domain/services/service_status.h"

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct OfferedText {
    Q_DECLARE_TR_FUNCTIONS(OfferedText)
};
} // namespace

bool LanguageOffer::hasSource(const QString& code) const
{
    // With pairs, the keys alone decide and case matters: "pt-br" does not match "pt-BR" here,
    // though it would in the plain list below.
    if (!targetsBySource.isEmpty())
        return targetsBySource.contains(code);
    return sources.isEmpty() || sources.contains(code, Qt::CaseInsensitive);
}

QStringList LanguageOffer::targetsFrom(const QString& source) const
{
    if (targetsBySource.isEmpty())
        return targets;
    return targetsBySource.value(source);
}

OfferedLanguages::OfferedLanguages(Ask ask)
    : ask_(std::move(ask))
{
}

const LanguageOffer* OfferedLanguages::offer()
{
    // The lock is held during the request too, so a second thread waits for the first answer
    // instead of asking again.
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!asked_) {
        asked_ = true;
        if (ask_) {
            Result<LanguageOffer> got = ask_();
            if (got.ok())
                offer_ = got.value();
            else
                failure_ = got.failure();
        }
    }
    // The stored offer is not changed after the first call, so the pointer stays good as long as
    // this object lives.
    return offer_ ? &*offer_ : nullptr;
}

ServiceOffer OfferedLanguages::describe(const LanguageOffer* list) const
{
    ServiceOffer offered;
    offered.fromServer = list != nullptr;
    // `failure()` takes the mutex itself, so this must not be called with the mutex held.
    if (const std::optional<Failure> failed = failure(); !list && failed)
        offered.listProblem = failed->detail;
    return offered;
}

std::optional<Failure> OfferedLanguages::failure() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return failure_;
}

Result<LanguageOffer> AskLanguages(const HttpTransport& transport, const HttpRequest& request,
    const std::function<Result<LanguageOffer>(const QByteArray& body)>& parse)
{
    const Result<HttpAnswer> answer = transport(request);
    if (!answer.ok())
        return answer.failure();
    if (answer.value().status < 200 || answer.value().status > 299)
        return StatusFailure(answer.value().status, QString());
    Result<LanguageOffer> offer = parse(answer.value().body);
    if (offer.ok() && offer.value().targets.isEmpty())
        return Failure::of(
            Failure::Kind::BadAnswer, OfferedText::tr("The list of languages is empty."));
    return offer;
}

Result<QString> OfferedCode(
    const CodeTable& table, const QStringList& offered, const QString& storedCode)
{
    // An older server may spell a language by the rule where the table names it otherwise
    // (LibreTranslate's "zh" for "zh-Hans"), so the table's name counts only when offered.
    const auto named = table.named.constFind(storedCode);
    if (named != table.named.constEnd()) {
        // The match ignores case but returns the server's spelling: "zh-Hans" in the table finds
        // "zh-hans" and gives "zh-hans".
        for (const QString& code : offered) {
            if (code.compare(*named, Qt::CaseInsensitive) == 0)
                return code;
        }
    }
    // The names are left empty on purpose, so a name the server does not offer cannot come back
    // through the table.
    CodeTable server { table.service, {}, offered };
    return TableCode(server, storedCode);
}

Result<QString> CodeFromListOrTable(
    const CodeTable& table, const QStringList* offered, const QString& storedCode)
{
    return offered ? OfferedCode(table, *offered, storedCode) : TableCode(table, storedCode);
}
