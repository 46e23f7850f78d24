#include <windows.h>

#include <QString>
#include <string>
#include <vector>

#include "rtl/WindowsText.h"
#include "toolkit/application/MessageBoxes.h"

namespace toolkit {

namespace {

// The application's own window, which no one sees: the owner of the error
// display, as the program's design has it, so that the box belongs to the
// program rather than to one of its windows.
HWND ApplicationWindow() {
    static const HWND window = [] {
        WNDCLASSW type{};
        type.lpfnWndProc = DefWindowProcW;
        type.hInstance = GetModuleHandleW(nullptr);
        type.lpszClassName = L"TApplication";
        RegisterClassW(&type);
        return CreateWindowExW(0, L"TApplication", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               type.hInstance, nullptr);
    }();
    return window;
}

// The program's windows that take input now; disabled while a box is open,
// so that the box is modal for the whole program, and enabled again after.
std::vector<HWND> DisableTaskWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM list) {
            if (IsWindowVisible(window) && IsWindowEnabled(window)) {
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    for (const HWND window : windows) EnableWindow(window, FALSE);
    return windows;
}

}  // namespace

// Windows draws, words and voices its own boxes, and copies them on Ctrl+C.
// Their loop dispatches the program's messages meanwhile, so the windows go
// on painting while they take no input.

void ShowErrorBox(const QString& caption, const QString& text) {
    const std::vector<HWND> disabled = DisableTaskWindows();
    MessageBoxW(ApplicationWindow(), text.toStdWString().c_str(), caption.toStdWString().c_str(),
                MB_OK | MB_ICONERROR);
    for (const HWND window : disabled) EnableWindow(window, TRUE);
}

namespace {

constexpr UINT kStartupFailureBox = MB_OK | MB_ICONERROR | MB_TASKMODAL;

}  // namespace

void ShowStartupFailureBox(const QString& text) {
    MessageBoxW(nullptr, text.toStdWString().c_str(), L"Application Error", kStartupFailureBox);
}

bool ShowStartupFailureBoxWithoutQt(const std::string& text) noexcept {
    try {
        return MessageBoxW(nullptr, rtl::Utf16(text).c_str(), L"Application Error",
                           kStartupFailureBox) != 0;
    } catch (...) {
        return false;  // no memory even for the text
    }
}

}  // namespace toolkit
