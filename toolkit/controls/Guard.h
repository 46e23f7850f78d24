// Every place where Qt calls into our code runs that code inside Guard(), so
// that no failure unwinds through Qt: a failure ends only the code in the
// guard and goes to the failure handler, which the application sets to its
// error display.
#pragma once

#include <exception>
#include <stdexcept>
#include <utility>

namespace toolkit {

using FailureHandler = void (*)(const std::exception& failure) noexcept;
void SetFailureHandler(FailureHandler handler);

// Hands the failure to the handler; without one, its message goes to
// standard error.
void HandleException(const std::exception& failure) noexcept;

template <class Code>
void Guard(Code&& code) noexcept {
    try {
        std::forward<Code>(code)();
    } catch (const std::exception& failure) {
        HandleException(failure);
    } catch (...) {
        HandleException(std::runtime_error("Unknown failure"));
    }
}

}  // namespace toolkit
