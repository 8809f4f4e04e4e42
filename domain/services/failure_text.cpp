/*
 * Turns a Failure into text for the user: a fixed sentence chosen by its kind, with the failure's
 * own detail added when there is one.
 */
#include "domain/services/failure_text.h"

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct FailureText {
    // This gives the struct a static tr(), which the free functions below use. The struct's name
    // is the lookup context, so renaming it would cut these sentences off from their translations.
    Q_DECLARE_TR_FUNCTIONS(FailureText)
};
} // namespace

QString FailureReason(Failure::Kind kind)
{
    // There is no default label, so a compiler can warn when a new kind has no sentence; until it
    // gets one, the general text at the end is used.
    switch (kind) {
    case Failure::Kind::Missing:
        return FailureText::tr("It does not exist.");
    case Failure::Kind::Unreadable:
        return FailureText::tr("It cannot be read.");
    case Failure::Kind::Unwritable:
        return FailureText::tr("It cannot be written.");
    case Failure::Kind::Invalid:
        return FailureText::tr("The value is not valid.");
    case Failure::Kind::Cancelled:
        return FailureText::tr("The translation was cancelled.");
    case Failure::Kind::Refused:
        return FailureText::tr("The service refused the request (rate limit).");
    case Failure::Kind::Quota:
        return FailureText::tr("The service's quota is used up.");
    case Failure::Kind::BadKey:
        return FailureText::tr("The service did not accept the key.");
    case Failure::Kind::TimedOut:
        return FailureText::tr("The service did not answer in time.");
    case Failure::Kind::NoConnection:
        return FailureText::tr("The service cannot be reached.");
    case Failure::Kind::Tls:
        return FailureText::tr("The secure connection to the service failed.");
    case Failure::Kind::BadAnswer:
        return FailureText::tr("The service's answer cannot be used.");
    case Failure::Kind::NotOffered:
        return FailureText::tr("The service does not translate into this language.");
    }
    return FailureText::tr("It failed.");
}

QString FailureMessage(const Failure& failure)
{
    const QString reason = FailureReason(failure.kind);
    if (failure.detail.isEmpty())
        return reason;
    // The detail follows as a sentence of its own: BadAnswer with "HTTP status 500." reads "The
    // service's answer cannot be used. HTTP status 500."
    return reason + QLatin1Char(' ') + failure.detail;
}
