/*
 * Turns an exception into a report and finds a place to show it. Qt's box is tried first, then the
 * box that needs no Qt, and last standard error. The reporting functions are noexcept, so an
 * exception thrown on the way is caught and leads to the next, simpler means.
 */
#include "toolkit/application/StartupFailure.h"

#include <cxxabi.h>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <typeinfo>

#include "rtl/CodePlace.h"
#include "rtl/Exceptions.h"
#include "rtl/ProgramFile.h"
#include "toolkit/application/MessageBoxes.h"

namespace toolkit {

std::string StartupFailureText(std::string_view className, std::string_view module,
                               std::uintptr_t offset, std::string_view message) {
    // Two digits for each byte and the closing null, 17 characters for an 8-byte offset. 0x1A2B
    // prints as 00001A2B; a longer offset widens the field and still fits.
    char hex[2 * sizeof offset + 1];
    std::snprintf(hex, sizeof hex, "%08llX", static_cast<unsigned long long>(offset));
    std::string text = "Exception ";
    text.append(className).append(" in module ").append(module).append(" at ").append(hex);
    text.append(".\r\n").append(message);
    if (!message.empty() && message.back() != '.') text += '.';
    text += "\r\n";
    return text;
}

std::string StartupFailureReport(const std::exception& failure) {
    std::string className = typeid(failure).name();
    int status = 0;
    // The demangled name comes from malloc, so it must go back through free. If demangling fails,
    // the mangled name stays in the report.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(className.c_str(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && readable) className = readable.get();
    std::string module = rtl::ProgramFileName();
    std::uintptr_t offset = 0;
    // Other exceptions carry no address: they are reported in the program's own file at 00000000.
    if (const auto* ours = dynamic_cast<const rtl::Exception*>(&failure)) {
        className = ours->ClassName();
        // Our failures record the return address into the code that raised them.
        if (const auto place = rtl::CodePlaceOf(ours->Address())) {
            module = place->module;
            offset = place->offset;
        }
    }
    return StartupFailureText(className, module, offset, failure.what());
}

void ReportStartupFailure(const std::exception& failure) noexcept {
    // A box of Qt's needs memory of its own; Qt may crash rather than fail without it.
    const bool memoryExhausted = dynamic_cast<const std::bad_alloc*>(&failure) ||
                                 dynamic_cast<const rtl::EOutOfMemory*>(&failure);
    if (QCoreApplication::instance() && !memoryExhausted) {
        try {
            ShowStartupFailureBox(QString::fromStdString(StartupFailureReport(failure)));
            return;
        } catch (...) {
            // Memory may be exhausted, the very failure being reported.
        }
    }
    ReportStartupFailureWithoutQt(failure);
}

void ReportStartupFailureWithoutQt(const std::exception& failure) noexcept {
    std::string text;
    try {
        text = StartupFailureReport(failure);
    } catch (...) {
        // Not even the report could be made: its message at least.
    }
    // A finished report begins with "Exception ", so an empty text means that building it threw.
    if (text.empty()) {
        std::fputs(failure.what(), stderr);
        std::fputc('\n', stderr);
        return;
    }
    if (ShowStartupFailureBoxWithoutQt(text)) return;
    std::fputs(text.c_str(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace toolkit
