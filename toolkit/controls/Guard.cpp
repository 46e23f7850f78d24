/*
 * Keeps one process-wide handler that HandleException passes each failure to; while it is null,
 * the failure's message goes to standard error.
 */
#include "toolkit/controls/Guard.h"

#include <cstdio>

namespace toolkit {

namespace {
FailureHandler failureHandler = nullptr;
}  // namespace

void SetFailureHandler(FailureHandler handler) { failureHandler = handler; }

void HandleException(const std::exception& failure) noexcept {
    if (failureHandler) {
        failureHandler(failure);
    } else {
        std::fprintf(stderr, "%s\n", failure.what());
    }
}

}  // namespace toolkit
