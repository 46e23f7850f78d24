#include <windows.h>

#include <algorithm>
#include <string>
#include <thread>

#include "rtl/WindowsText.h"
#include "tests/ProgramRun.h"

namespace {

// The command line as the C run-time splits it again: an argument with a
// blank or a quote in it (or none at all) quoted, a quote and the
// backslashes before it escaped; the others as they are, as cmd.exe, which
// splits its line by rules of its own, also takes them.
std::wstring CommandLine(const std::string& program, const std::vector<std::string>& arguments) {
    std::wstring line;
    std::vector<std::string> all = {program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    for (const std::string& argument : all) {
        if (!line.empty()) line += L' ';
        if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) {
            line += rtl::Utf16(argument);
            continue;
        }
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
            // Compares only as many characters as the name with its '=' has, ignoring case as
            // Windows does for variable names: "PATH=" also replaces Path=C:\bin.
            return CompareStringOrdinal(v.c_str(), int(std::min(v.size(), name.size())),
                                        name.c_str(), int(name.size()), TRUE) == CSTR_EQUAL;
        });
        if (entry.back() != L'=') variables.push_back(entry);
    }
    std::wstring block;
    for (const std::wstring& v : variables) block += v + L'\0';
    // A second zero after the last variable's own ends the block.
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

// A new file that no one else opens, gone once the last handle to it is closed.
HANDLE NewFile(SECURITY_ATTRIBUTES& inherited) {
    wchar_t folder[MAX_PATH + 1] = {};
    wchar_t name[MAX_PATH + 1] = {};
    if (!GetTempPathW(MAX_PATH + 1, folder) || !GetTempFileNameW(folder, L"run", 0, name)) {
        return INVALID_HANDLE_VALUE;
    }
    return CreateFileW(
        name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

// What the program wrote into the file, which it shares the position in.
std::string ReadFromStart(HANDLE file) {
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    return text;
}

void CloseIfOpen(HANDLE handle) {
    if (handle && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
}

}  // namespace

ProgramOutcome RunProgram(const std::string& program, const ProgramRun& run) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE errRead = nullptr, errWrite = nullptr;
    if (!CreatePipe(&errRead, &errWrite, &inherited, 0)) return {};
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    // The parent's end of standard output, when it reads one, and the child's.
    HANDLE outRead = nullptr, outWrite = nullptr;
    switch (run.output) {
        case Output::kPipe:
        case Output::kClosedPipe:
            if (!CreatePipe(&outRead, &outWrite, &inherited, 0)) break;
            SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
            if (run.output == Output::kClosedPipe) {
                CloseHandle(outRead);
                outRead = nullptr;
            }
            break;
        case Output::kFile:
            outWrite = NewFile(inherited);
            break;
        case Output::kNull:
            outWrite = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inherited, OPEN_EXISTING, 0, nullptr);
            break;
        case Output::kNone:
            break;
        case Output::kInherited:
            outWrite = GetStdHandle(STD_OUTPUT_HANDLE);
            break;
    }
    const bool ownOutput = run.output != Output::kNone && run.output != Output::kInherited;
    if (ownOutput && (!outWrite || outWrite == INVALID_HANDLE_VALUE)) {
        CloseHandle(errRead);
        CloseHandle(errWrite);
        return {};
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
    CloseHandle(errWrite);
    // The file is read once the program has ended; the other ends are the child's alone.
    const HANDLE outFile = run.output == Output::kFile ? outWrite : nullptr;
    if (ownOutput && !outFile) CloseIfOpen(outWrite);
    ProgramOutcome outcome;
    if (started) {
        // Anonymous pipes are read only as they come: standard error on a
        // thread of its own while this one reads standard output.
        std::thread errReader([&] { outcome.err = ReadAll(errRead); });
        if (outRead) outcome.out = ReadAll(outRead);
        errReader.join();
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code)) outcome.status = static_cast<int>(code);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
        if (outFile) outcome.out = ReadFromStart(outFile);
    } else {
        CloseIfOpen(outRead);
        CloseHandle(errRead);
        outcome.err = "cannot start " + program + ": error " + std::to_string(startError);
    }
    CloseIfOpen(outFile);
    return outcome;
}
