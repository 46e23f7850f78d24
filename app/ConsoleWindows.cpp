/*
 * Sends the text one of two ways, depending on what the standard output handle is. A pipe or file
 * gets the UTF-8 bytes unchanged. Otherwise the text goes to a console as UTF-16, after attaching
 * to the parent's console if the handle is not one already.
 */
#include <string>

#include "app/Console.h"
#include "rtl/WindowsText.h"

namespace app {

namespace {

bool Usable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

}  // namespace

bool WriteOut(std::string_view text) {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD written = 0;
    if (Usable(out) && GetFileType(out) != FILE_TYPE_CHAR) {
        // Redirected to a pipe or a file.
        return WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
               written == text.size();
    }
    DWORD mode = 0;
    if (!Usable(out) || !GetConsoleMode(out, &mode)) {
        // Access denied means a console is already attached, so opening it can still work.
        if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) {
            return false;  // started without a console: nowhere to write
        }
        out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, 0, nullptr);
        if (!Usable(out)) return false;
    }
    const std::wstring wide = rtl::Utf16(text);
    return WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) &&
           written == wide.size();
}

}  // namespace app
