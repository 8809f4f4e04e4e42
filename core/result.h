#pragma once

#include <QString>
#include <utility>
#include <variant>

// Why something failed. One list for the whole program, so every layer reports alike; the
// detail says it for a person.
struct Failure {
    enum class Kind {
        // files
        Missing,
        Unreadable,
        Unwritable,
        Invalid, // a value or file content the program refuses
        // network and services
        Cancelled,
        Refused, // refused or rate-limited
        Quota, // quota used up
        BadKey,
        TimedOut,
        NoConnection,
        Tls,
        BadAnswer,
        NotOffered, // the service does not translate into that language
    };

    Kind kind = Kind::Invalid;
    QString detail;

    static Failure of(Kind kind, QString detail = {}) { return { kind, std::move(detail) }; }
};

// A value, or the failure that took its place.
template <typename T> class Result {
public:
    Result(T value)
        : state_(std::move(value))
    {
    }
    Result(Failure failure)
        : state_(std::move(failure))
    {
    }

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T valueOr(T fallback) const { return ok() ? value() : std::move(fallback); }

    const Failure& failure() const { return std::get<1>(state_); }

private:
    std::variant<T, Failure> state_;
};

// Success without a value.
template <> class Result<void> {
public:
    Result() = default;
    Result(Failure failure)
        : failure_(std::move(failure))
        , ok_(false)
    {
    }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const Failure& failure() const { return failure_; }

private:
    Failure failure_;
    bool ok_ = true;
};
