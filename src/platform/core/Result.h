#pragma once

#include <optional>
#include <string>
#include <utility>

namespace vesko {

/// Why something failed, in words for a developer.
struct Failure {
    std::string reason;
};

/// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : _value(std::move(value)) {}
    Result(Failure failure) : _error(std::move(failure.reason)) {}

    explicit operator bool() const { return _value.has_value(); }
    T& operator*() { return *_value; }
    const T& operator*() const { return *_value; }
    T* operator->() { return &*_value; }
    const T* operator->() const { return &*_value; }
    const std::string& error() const { return _error; }

private:
    std::optional<T> _value;
    std::string _error;
};

} // namespace vesko
