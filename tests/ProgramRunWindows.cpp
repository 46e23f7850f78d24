#include <windows.h>

#include <algorithm>
#include <string>

#include "rtl/WindowsText.h"
#include "tests/ProgramRun.h"

namespace {

// The command line as the C run-time splits it again: each argument quoted,
// a quote and the backslashes before it escaped.
std::wstring CommandLine(const std::string& program, const std::vector<std::string>& arguments) {
    std::wstring line;
    std::vector<std::string> all = {program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    for (const std::string& argument : all) {
        if (!line.empty()) line += L' ';
        line += L'"';
        std::size_t backslashes = 0;
        for (const wchar_t c : rtl::Utf16(argument)) {
            if (c == L'\\') {
                ++backslashes;
                continue;
            }
            line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
            backslashes = 0;
            line += c;
        }
        line.append(2 * backslashes, L'\\');
        line += L'"';
    }
    return line;
}

// The environment block: this process's, with the replacements.
std::wstring EnvironmentBlock(const std::vector<std::string>& replaced) {
    std::vector<std::wstring> variables;
    wchar_t* strings = GetEnvironmentStringsW();
    for (const wchar_t* at = strings; *at; at += std::wcslen(at) + 1) variables.emplace_back(at);
    FreeEnvironmentStringsW(strings);
    for (const std::string& r : replaced) {
        const std::wstring entry = rtl::Utf16(r);
        const std::wstring name = entry.substr(0, entry.find(L'=') + 1);
        std::erase_if(variables, [&](const std::wstring& v) {
            return CompareStringOrdinal(v.c_str(), int(std::min(v.size(), name.size())),
                                        name.c_str(), int(name.size()), TRUE) == CSTR_EQUAL;
        });
        if (entry.back() != L'=') variables.push_back(entry);
    }
    std::wstring block;
    for (const std::wstring& v : variables) block += v + L'\0';
    return block + L'\0';
}

std::string ReadAll(HANDLE pipe) {
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    CloseHandle(pipe);
    return text;
}

}  // namespace

ProgramOutcome RunProgram(const std::string& program, const ProgramRun& run) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
    if (!CreatePipe(&outRead, &outWrite, &inherited, 0) ||
        !CreatePipe(&errRead, &errWrite, &inherited, 0)) {
        return {};
    }
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    if (run.outputClosed) {
        CloseHandle(outRead);
        outRead = nullptr;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION process{};
    std::wstring line = CommandLine(program, run.arguments);
    std::wstring environment = EnvironmentBlock(run.environment);
    const bool started =
        CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                       environment.data(), nullptr, &startup, &process);
    const DWORD startError = started ? 0 : GetLastError();
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    ProgramOutcome outcome;
    if (started) {
        if (outRead) outcome.out = ReadAll(outRead);
        outcome.err = ReadAll(errRead);
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code)) outcome.status = static_cast<int>(code);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    } else {
        if (outRead) CloseHandle(outRead);
        CloseHandle(errRead);
        outcome.err = "cannot start " + program + ": error " + std::to_string(startError);
    }
    return outcome;
}
