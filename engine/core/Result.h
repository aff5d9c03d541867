#pragma once

#include "engine/core/Check.h"

#include <optional>
#include <string>
#include <utility>

namespace engine {

/// Why something failed, in words fit for the log.
struct Error {
    std::string message;
};

template <class T = void>
class Result;

/// The outcome of work that can fail and gives no value: `return {};` is success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}

    explicit operator bool() const { return !m_error; }

    const Error& GetError() const {
        Check(m_error.has_value(), "A result that succeeded has no error.");
        return *m_error;
    }

private:
    std::optional<Error> m_error;
};

/// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Error error) : m_status(std::move(error)) {}

    explicit operator bool() const { return m_value.has_value(); }
    const Error& GetError() const { return m_status.GetError(); }

    T& operator*() { return const_cast<T&>(*std::as_const(*this)); }
    const T& operator*() const {
        Check(m_value.has_value(), "A result that failed has no value.");
        return *m_value;
    }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

private:
    std::optional<T> m_value;
    Result<void> m_status;
};

} // namespace engine
