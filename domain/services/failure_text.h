#pragma once

#include "core/result.h"

#include <QString>

// A short sentence, in the interface language, that tells a person why something failed.
QString FailureReason(Failure::Kind kind);

// The reason, followed by the failure's detail when it has one.
QString FailureMessage(const Failure& failure);
