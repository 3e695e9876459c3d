// What an operation that can fail gives back: its value when it worked, otherwise the message that
// names the file or the line and the reason. A few operations also hand over a value to go on with
// after a failure (default speeds, a password nothing matches); they say so and pass it to failure().
#pragma once

#include <string>
#include <utility>

namespace kuzbrik {

template <typename T> class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {} // NOLINT: a value is a success
    static Result failure(std::string message, T fallback = T{}) {
        Result result(std::move(fallback));
        result.failed_ = true;
        result.error_ = std::move(message);
        return result;
    }

    bool ok() const { return !failed_; }
    // The value, or the fallback after a failure.
    const T& value() const& { return value_; }
    T& value() & { return value_; }
    T value() && { return std::move(value_); } // by value: a temporary result leaves nothing to dangle
    // Why it failed, in Russian; empty when it worked.
    const std::string& error() const { return error_; }

private:
    T value_;
    std::string error_;
    bool failed_ = false;
};

// The value of an operation that gives nothing back but can fail.
struct Done {};
using Status = Result<Done>;

} // namespace kuzbrik
