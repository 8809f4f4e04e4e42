/*
 * Translates texts one request at a time through a web endpoint that takes no key. translate()
 * gives RunPerTarget a function that sends a target's texts in order: TranslateUrl builds the
 * address, ReadTranslationAnswer judges the status and ParseTranslation joins the pieces of the
 * body. The requests of a run share one HttpSession, either the caller's or one made for that
 * call, and cancel() acts on that session. mutex_ guards own_, so that cancel() can come from
 * another thread.
 */
#include "domain/services/google/google_service.h"

#include "core/text.h"
#include "domain/services/target_run.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>
#include <optional>

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct GoogleText {
    Q_DECLARE_TR_FUNCTIONS(GoogleText)
};
} // namespace

QByteArray FormEncode(const QString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    // Three bytes for each input byte is the worst case, when every one is escaped.
    out.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        // char may be signed, and a negative value would give a wrong index into hex below. As
        // unsigned bytes, "é" is C3 A9 and comes out as "%C3%A9".
        const auto b = static_cast<unsigned char>(ch);
        const bool copied = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')
            || (b >= '0' && b <= '9') || QByteArrayView("!$'()*-.@_").contains(char(b));
        if (copied) {
            out.append(char(b));
        } else if (b == ' ') {
            // A real plus sign is not among the copied characters and becomes "%2B", so it cannot
            // be mistaken for a space.
            out.append('+');
        } else {
            out.append('%');
            out.append(hex[b >> 4]);
            out.append(hex[b & 0x0F]);
        }
    }
    return out;
}

QString ServiceLanguageCode(const QString& storedCode)
{
    // QElectroTech's codes where the service uses another name.
    static const QHash<QString, QString> table = {
        { QStringLiteral("zh"), QStringLiteral("zh-CN") },
        { QStringLiteral("zh_TW"), QStringLiteral("zh-TW") },
        { QStringLiteral("pt_BR"), QStringLiteral("pt") },
        { QStringLiteral("nb"), QStringLiteral("no") },
        { QStringLiteral("nl_BE"), QStringLiteral("nl") },
        { QStringLiteral("he"), QStringLiteral("iw") },
        { QStringLiteral("jv"), QStringLiteral("jw") },
        { QStringLiteral("fil"), QStringLiteral("tl") },
    };
    // The table goes before the pattern below, which would also match some of its codes: "pt_BR"
    // has to give "pt", not "pt-BR".
    const auto named = table.constFind(storedCode);
    if (named != table.constEnd())
        return *named;
    // Regional forms take a hyphen there: "fr_CA" is "fr-CA".
    static const QRegularExpression regional(QStringLiteral("^([a-z]{2,3})_([A-Z]{2})$"));
    const QRegularExpressionMatch m = regional.match(storedCode);
    if (m.hasMatch())
        return m.captured(1) + QLatin1Char('-') + m.captured(2);
    // Other codes pass unchanged, so "de" stays "de" and an unknown code does not fail here.
    return storedCode;
}

QByteArray TranslateUrl(
    const QString& host, const QString& sourceCode, const QString& text, const QString& targetCode)
{
    return "https://" + host.toUtf8() + "/translate_a/single?client=gtx&q=" + FormEncode(text)
        + "&sl=" + FormEncode(ServiceLanguageCode(sourceCode))
        + "&tl=" + FormEncode(ServiceLanguageCode(targetCode)) + "&dt=t&ie=UTF-8&oe=UTF-8";
}

Result<QString> ParseTranslation(const QByteArray& body)
{
    const Failure bad
        = Failure::of(Failure::Kind::BadAnswer, GoogleText::tr("The answer holds no translation."));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return bad;
    const QJsonArray top = doc.array();
    if (top.isEmpty() || !top.at(0).isArray())
        return bad;

    // A sentence per segment, each keeping its own trailing space or line break, so they are
    // joined as they stand and trimmed once.
    QString joined;
    // For example, [[["Eins. ","One. "],["Zwei","Two"]]] gives "Eins. Zwei": only the first
    // element of each segment is read.
    for (const QJsonValue& segment : top.at(0).toArray()) {
        if (!segment.isArray())
            continue;
        const QJsonArray parts = segment.toArray();
        // An entry that is no array is passed over, but an empty segment makes the whole answer
        // unusable.
        if (parts.isEmpty())
            return bad;
        const QJsonValue first = parts.at(0);
        // A null first element is a transliteration line, not translated text.
        if (first.isNull())
            continue;
        // A number or boolean is no translation of a folder name: the answer is not one we
        // understand, and fails like any other wrong shape rather than putting "true" in a file.
        if (!first.isString())
            return bad;
        joined += first.toString();
    }
    return TrimControl(joined);
}

Result<QString> ReadTranslationAnswer(const HttpAnswer& answer)
{
    // A redirect counts as a refusal only when it leads to a "/sorry" address; other redirects
    // fail as BadAnswer below.
    const bool sorry = answer.status >= 300 && answer.status <= 399
        && answer.header("Location").contains("/sorry");
    // This has to come before the test for 200, which would turn a rate limit into BadAnswer and
    // hide that the service is refusing requests.
    if (answer.status == 429 || sorry)
        return Failure::of(Failure::Kind::Refused,
            GoogleText::tr("The service refuses requests for now (HTTP %1).").arg(answer.status));
    if (answer.status != 200)
        return Failure::of(
            Failure::Kind::BadAnswer, GoogleText::tr("HTTP status %1.").arg(answer.status));
    return ParseTranslation(answer.body);
}

Result<QString> TranslateText(const SourceLanguage& source, const QString& text,
    const QString& target, const QString& host, const HttpTransport& transport)
{
    HttpRequest request;
    request.url = TranslateUrl(host, source.code, text, target);
    const Result<HttpAnswer> answer = transport(request);
    if (!answer)
        return answer.failure();
    return ReadTranslationAnswer(answer.value());
}

Result<QString> TranslateText(const SourceLanguage& source, const QString& text,
    const QString& target, const ServiceConfig& config, HttpSession* session)
{
    // This builds a transport for a single text. translate() builds one for the whole run and
    // calls the other overload with it.
    return TranslateText(
        source, text, target, config.host, CurlTransport(config.transport(), session));
}

GoogleService::GoogleService(ServiceConfig config)
    : config_(std::move(config))
{
}

// The session is kept by address, so it must outlive the service. A count below 1 is raised to 1.
GoogleService::GoogleService(ServiceConfig config, HttpSession& session, int inFlight)
    : config_(std::move(config))
    , inFlight_(std::max(1, inFlight))
    , shared_(&session)
{
}

QString GoogleService::name() const { return QString::fromLatin1(id); }

Batching GoogleService::batching() const { return Batching::OneTargetOneText; }

QList<TargetResult> GoogleService::translate(
    const TranslationJob& job, const TranslationProgress& progress)
{
    HttpSession* session = shared_;
    if (!session) {
        // Each call without a shared session starts a fresh one, so an earlier cancel does not
        // carry over. The lock covers only the change of own_, not the run, or cancel() would have
        // to wait for the run to end.
        std::lock_guard lock(mutex_);
        own_ = std::make_unique<HttpSession>();
        session = own_.get();
    }
    const HttpTransport transport = CurlTransport(config_.transport(), session);
    // TranslateText reads only the code, so the other two values have no effect here.
    const SourceLanguage source(-1, job.sourceCode, QString());
    std::optional<Failure> cancelled;
    // A caller's session may already be cancelled before the run starts; the job then gets that
    // failure from the outset.
    if (session->isCancelled())
        cancelled = Failure::of(Failure::Kind::Cancelled);
    const auto code
        = [](const QString& stored) -> Result<QString> { return ServiceLanguageCode(stored); };
    // The stored code goes out; TranslateUrl maps it. Any of the targets that share the code
    // will do.
    const auto send = [&](const QString&, const QString& stored) -> Result<QStringList> {
        QStringList texts;
        for (const QString& text : job.texts) {
            const Result<QString> one
                = TranslateText(source, text, stored, config_.host, transport);
            // The first text that fails ends its target, and the translations gathered so far for
            // it are dropped.
            if (!one)
                return one.failure();
            texts.append(one.value());
        }
        return texts;
    };
    // The second option lets RunPerTarget ask whether the session was cancelled while the run goes
    // on.
    const QList<TargetResult> results = RunPerTarget(job, progress, code, cancelled, send,
        { inFlight_, [session] { return session->isCancelled(); } });

    // The transport uses this session, so it is freed only after RunPerTarget has returned. The
    // lock keeps cancel() from using it while it goes away.
    if (!shared_) {
        std::lock_guard lock(mutex_);
        own_.reset();
    }
    return results;
}

void GoogleService::cancel()
{
    // Here the caller's own session is cancelled, and a later translate() on it fails at the start
    // for as long as it stays so.
    if (shared_) {
        shared_->cancel();
        return;
    }
    // Between runs own_ is empty, so a cancel then does nothing and is not remembered for the next
    // run.
    std::lock_guard lock(mutex_);
    if (own_)
        own_->cancel();
}
