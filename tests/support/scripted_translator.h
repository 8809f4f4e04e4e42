#pragma once

#include "domain/services/translation_service.h"
#include "domain/services/web_service_config.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>

// Stands in for a translation server inside the test process: it answers each request as the
// service's documentation describes, translating a text into "<target>:<text>" with the
// service's own target code, and records what was asked, so that tests can count requests.
class ScriptedTranslator {
public:
    enum class Kind {
        LibreTranslate, // one target, many texts a request
        DeepL, // one target, up to 50 texts a request
        Azure, // many targets, many texts a request
        OneText, // the LibreTranslate class asked one text at a time, as the Google endpoint is
    };

    struct Sent {
        QStringList texts;
        QStringList targets; // the service's codes
        long status = 0;
    };

    explicit ScriptedTranslator(Kind kind);

    // The real service class, talking to this translator.
    std::unique_ptr<TranslationService> makeService();

    // From the request after `answered` answers on, every request is refused (429, no retry).
    void refuseAfter(int answered);
    void answerAll();
    // Answers `text` in every target with `answer`, or with the text itself, unchanged, as a
    // service does for a brand.
    void echo(const QString& text, const QString& answer = {});

    QList<Sent> sent() const;
    int requests() const;
    // Characters of the texts times the targets, summed over the answered requests.
    qint64 characterTargets() const;
    // (text, service target) of every answered request.
    QSet<QPair<QString, QString>> answeredPairs() const;
    void clear();

    static QString kindName(Kind kind);

private:
    Result<HttpAnswer> answer(const HttpRequest& request);
    WebServiceConfig config();

    Kind kind_;
    mutable std::mutex mutex_;
    QList<Sent> sent_;
    int refuseAfter_ = -1;
    int answered_ = 0;
    QHash<QString, QString> echoed_;
};
