#pragma once

#include "core/result.h"
#include "domain/services/http_exchange.h"
#include "domain/services/service_codes.h"
#include "domain/services/translation_service.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>
#include <optional>

// The languages a server says it offers, in its own codes.
struct LanguageOffer {
    QStringList sources; // empty: the server names no sources apart, any source may do
    QStringList targets; // into, from some source
    // Where the server lists targets per source (pairs); empty: every target from every source.
    QHash<QString, QStringList> targetsBySource;

    bool hasSource(const QString& code) const;
    QStringList targetsFrom(const QString& source) const;
};

// A server's list, asked on first use and kept for the run. A list that cannot be had is not
// asked again; the service's table then serves.
class OfferedLanguages {
public:
    using Ask = std::function<Result<LanguageOffer>()>;

    // An empty `ask`: there is no list, and the table serves.
    explicit OfferedLanguages(Ask ask);

    // The server's answer, or null when it could not be had.
    const LanguageOffer* offer();
    // Whether it was asked and why it failed; for the Setup page.
    std::optional<Failure> failure() const;
    // An offer that says where its answer comes from: `list` (this one's, or null when the
    // service did not use it) or the table, and why the server's list could not be had.
    ServiceOffer describe(const LanguageOffer* list) const;

private:
    Ask ask_;
    mutable std::mutex mutex_;
    bool asked_ = false;
    std::optional<LanguageOffer> offer_;
    std::optional<Failure> failure_;
};

// The list from a GET whose answer `parse` reads; the answer's status and the transport's
// failures end as a failure.
Result<LanguageOffer> AskLanguages(const HttpTransport& transport, const HttpRequest& request,
    const std::function<Result<LanguageOffer>(const QByteArray& body)>& parse);

// The service's code for a stored one among `offered` (the server's codes): the table's own
// name when the server offers it, else the table's rule over the server's codes. NotOffered as
// TableCode says it.
Result<QString> OfferedCode(
    const CodeTable& table, const QStringList& offered, const QString& storedCode);

// The code from the list when there is one, else from the table.
Result<QString> CodeFromListOrTable(
    const CodeTable& table, const QStringList* offered, const QString& storedCode);
