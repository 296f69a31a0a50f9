#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// A value or the reason there is none, for calls whose failure the caller must handle (I/O).
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose
    static Result Failure(std::string error) {
        Result r;
        r.error_ = std::move(error);
        return r;
    }

    explicit operator bool() const { return value_.has_value(); }
    bool Ok() const { return value_.has_value(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    const std::string& error() const { return error_; }

private:
    Result() = default;
    std::optional<T> value_;
    std::string error_;
};

// The result of a call that returns nothing but may fail.
class [[nodiscard]] Status {
public:
    static Status Success() { return Status(); }
    static Status Failure(std::string error) {
        Status s;
        s.ok_ = false;
        s.error_ = std::move(error);
        return s;
    }
    explicit operator bool() const { return ok_; }
    bool Ok() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    bool ok_ = true;
    std::string error_;
};

}  // namespace engine
