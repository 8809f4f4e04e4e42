/*
 * Turns a failure into English text for the user. FailureReason maps the kind to one fixed
 * sentence, and FailureMessage appends the failure's own detail where there is one. Neither
 * function keeps state, and the texts are not passed through tr().
 */
#include "translation/failure_text.h"

QString FailureReason(Failure::Kind kind)
{
    // The switch has no default, so a compiler that checks enum switches can point out a new kind
    // that lacks a sentence.
    switch (kind) {
    case Failure::Kind::Missing:
        return QStringLiteral("It does not exist.");
    case Failure::Kind::Unreadable:
        return QStringLiteral("It cannot be read.");
    case Failure::Kind::Unwritable:
        return QStringLiteral("It cannot be written.");
    case Failure::Kind::Invalid:
        return QStringLiteral("The value is not valid.");
    case Failure::Kind::Cancelled:
        return QStringLiteral("The translation was cancelled.");
    case Failure::Kind::Refused:
        return QStringLiteral("The service refused the request (rate limit).");
    case Failure::Kind::Quota:
        return QStringLiteral("The service's quota is used up.");
    case Failure::Kind::BadKey:
        return QStringLiteral("The service did not accept the key.");
    case Failure::Kind::TimedOut:
        return QStringLiteral("The service did not answer in time.");
    case Failure::Kind::NoConnection:
        return QStringLiteral("The service cannot be reached.");
    case Failure::Kind::Tls:
        return QStringLiteral("The secure connection to the service failed.");
    case Failure::Kind::BadAnswer:
        return QStringLiteral("The service's answer cannot be used.");
    case Failure::Kind::NotOffered:
        return QStringLiteral("The service does not translate into this language.");
    }
    // Reached for a value that matches no case above, so the caller still gets a sentence.
    return QStringLiteral("It failed.");
}

QString FailureMessage(const Failure& failure)
{
    const QString reason = FailureReason(failure.kind);
    // Returning early keeps a trailing space off the sentence when there is no detail.
    if (failure.detail.isEmpty())
        return reason;
    return reason + QLatin1Char(' ') + failure.detail;
}
