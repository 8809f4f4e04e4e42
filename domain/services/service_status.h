#pragma once

#include "core/result.h"
#include "domain/services/http_exchange.h"

#include <QString>
#include <QStringList>

// The failure an HTTP status stands for, shared by the web services: 400 is a bad answer,
// 401 and 403 a bad key, 408 a time-out, 429 and 5xx a refusal, anything else but 2xx a bad
// answer. The message is the service's own text, if any.
Failure StatusFailure(long status, const QString& message);

// The service's error text from a JSON body: {"error": "..."}, {"error": {"message": "..."}}
// or {"message": "..."}; empty when there is none. Bounded in length, the key blotted out.
QString ServiceMessage(const QByteArray& body, const QString& key);

// The text with every occurrence of the key blotted out, for texts that reach a person.
QString WithoutKey(QString text, const QString& key);
Failure WithoutKey(Failure failure, const QString& key);

// The failure of an answer that gave up retrying: its reason gains why.
Failure WithGiveUp(Failure failure, const QString& gaveUp);

// The texts, or a bad answer when the service gave back another number of them than it was sent.
Result<QStringList> TextsOfCount(QStringList texts, int textCount);
