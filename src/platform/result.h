#pragma once

#include <QString>

#include <optional>
#include <utility>

// Why an operation failed, in the user's words, naming the file where there is one.
struct Failure {
    QString reason;
};

// What an operation that can fail gives back: its value, or the reason it failed. Nothing is
// thrown. `return value;` and `return Failure{reason};` both make one.
template<class T>
class [[nodiscard]] Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_reason(std::move(failure.reason)) {}

    bool ok() const { return m_value.has_value(); }
    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    // Empty when it succeeded.
    const QString &reason() const { return m_reason; }

private:
    std::optional<T> m_value;
    QString m_reason;
};

// For an operation that gives back nothing but whether it succeeded: `return {};` succeeds.
template<>
class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Failure failure) : m_failed(true), m_reason(std::move(failure.reason)) {}

    bool ok() const { return !m_failed; }
    const QString &reason() const { return m_reason; }

private:
    bool m_failed = false;
    QString m_reason;
};
