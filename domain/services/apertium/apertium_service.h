#pragma once

#include "domain/services/offered_languages.h"
#include "domain/services/retrying_sender.h"
#include "domain/services/translation_service.h"

// Apertium's code for a stored one: ISO 639-3 as QLocale knows it ("es" is "spa", "pt_BR" is
// "por"); empty for a code QLocale does not know.
QString ApertiumLanguage(const QString& storedCode);

// The server's code for a stored one among `offered`: the region's own mode when the server has
// one ("en_US" is "eng_US"), else the language's; empty when none is offered.
QString ApertiumOfferedCode(const QString& storedCode, const QStringList& offered);

// GET <url>/listPairs: its pairs, as source -> targets.
HttpRequest ApertiumPairsRequest(const QString& baseUrl);
Result<LanguageOffer> ApertiumPairsParse(const QByteArray& body);

// GET <url>/translate?langpair=SRC|TGT&q=TEXT, unknown words left unmarked: a "*" before them
// would end up in the name.
HttpRequest ApertiumRequest(
    const QString& baseUrl, const QString& source, const QString& target, const QString& text);

// The text of {"responseData": {"translatedText": ...}, "responseStatus": 200}, or the failure
// the answer stands for: a pair the server lacks is NotOffered.
Result<QString> ApertiumParse(const HttpAnswer& answer);

// The way to a target: straight, or through one language between ("eng|spa", "spa|por").
struct ApertiumRoute {
    QString target; // the server's code
    QString via; // empty: a direct pair
};

// The route from `source` (the server's code) to a stored target code; with `pivot`, through
// one language when there is no direct pair. NotOffered when there is none.
Result<ApertiumRoute> ApertiumRouteTo(
    const LanguageOffer& offer, const QString& source, const QString& storedTarget, bool pivot);

// Apertium APy, a server of one's own: one request per text and pair, since it joins the lines
// of a text into one sentence.
class ApertiumService : public TranslationService {
public:
    static constexpr const char* id = "apertium";
    static constexpr const char* localUrl = "http://127.0.0.1:2737";

    ApertiumService(WebServiceConfig config, bool pivot);

    QString name() const override { return QString::fromLatin1(id); }
    Batching batching() const override { return Batching::OneTargetOneText; }
    QList<TargetResult> translate(
        const TranslationJob& job, const TranslationProgress& progress) override;
    void cancel() override { sender_.cancel(); }
    ServiceOffer offer(const QString& sourceCode, const QStringList& targets) override;

private:
    Result<QStringList> translateTexts(
        const QString& source, const ApertiumRoute& route, const QStringList& texts);
    Result<QString> translateText(
        const QString& source, const QString& target, const QString& text);

    WebServiceConfig config_;
    bool pivot_ = false;
    RetryingSender sender_;
    OfferedLanguages pairs_;
};
