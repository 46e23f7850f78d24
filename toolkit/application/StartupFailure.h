// The report of a failure that escapes the main sequence, shown before the
// program ends with exit code 1.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace toolkit {

// "Exception <class> in module <module> at <offset>.\r\n<message><stop>\r\n" with
// the offset as eight upper-case hexadecimal digits and "." as <stop> when the
// message is not empty and does not end in ".".
std::string StartupFailureText(std::string_view className, std::string_view module,
                               std::uintptr_t offset, std::string_view message);

// The report for `failure`: its class, the file and offset of the code that
// raised it, its message.
std::string StartupFailureReport(const std::exception& failure);

// Shows the report for `failure` in a box without owner, captioned
// "Application Error"; where there is no application or memory is
// exhausted, as ReportStartupFailureWithoutQt does.
void ReportStartupFailure(const std::exception& failure) noexcept;

// Shows the report where Qt's box cannot be: in the system's box where it
// needs nothing of Qt (Windows), else, or where that box cannot be made,
// on the terminal.
void ReportStartupFailureWithoutQt(const std::exception& failure) noexcept;

}  // namespace toolkit
