#include <string>

#include "app/Console.h"
#include "rtl/WindowsText.h"

namespace app {

namespace {

bool Usable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

bool WriteToConsole(HANDLE console, std::string_view text) {
    const std::wstring wide = rtl::Utf16(text);
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written,
                         nullptr) &&
           written == wide.size();
}

}  // namespace

bool WriteOut(std::string_view text) {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (Usable(out)) {
        DWORD mode = 0;
        if (GetConsoleMode(out, &mode)) return WriteToConsole(out, text);
        // A pipe, a file or a device such as NUL: the bytes as they are.
        DWORD written = 0;
        return WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
               written == text.size();
    }
    // A program for the desktop started from a console without redirection
    // is given no standard output: the text goes to that console.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) {
        return false;  // started without a console: nowhere to write
    }
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    if (!Usable(console)) return false;
    const bool written = WriteToConsole(console, text);
    CloseHandle(console);
    return written;
}

}  // namespace app
