#include <windows.h>

#include <QString>
#include <string>
#include <vector>

#include "rtl/WindowsText.h"
#include "toolkit/application/ApplicationWindow.h"
#include "toolkit/application/MessageBoxes.h"
#include "toolkit/application/TApplication.h"

namespace toolkit {

namespace {

// The application window: the box is its last active popup, which its
// task-bar button and Alt+Tab bring forward, also from behind other programs.
HWND Owner() {
    const TApplication* application = TApplication::Instance();
    const ApplicationWindow* window = application ? application->Window() : nullptr;
    return window ? reinterpret_cast<HWND>(window->Handle()) : nullptr;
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
    MessageBoxW(Owner(), text.toStdWString().c_str(), caption.toStdWString().c_str(),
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
