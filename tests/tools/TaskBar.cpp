// task_bar TITLE [minimize | restore | close]: on Windows, looks at the
// process whose top-level window has that title (the main window) as the
// task bar does, through the Win32 API. Without a command it prints, one
// "name=value" to a line:
//   buttons      how many of the process's windows get a task-bar button
//   text         the text of the first of them (UTF-8)
//   owns-main    1 when that window owns the main window
//   main-visible 1 when the main window is visible
//   iconic       1 when the button's window is minimised
//   popup        the class of the button window's last active popup
//   popup-owner  the class of that popup's owner
//   awareness    the main window's DPI awareness (0 unaware, 1 system,
//                2 per monitor)
// The commands do what the main window's minimise box, and the button's
// restoring click and its Close command send. Exit code 0; 1 when no such
// window is there or a command finds no button.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "rtl/WindowsText.h"
#include "tests/SystemWindowsWindows.h"

namespace {

struct ProcessWindows {
    DWORD process = 0;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectOfProcess(HWND window, LPARAM found) {
    auto& windows = *reinterpret_cast<ProcessWindows*>(found);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == windows.process) windows.windows.push_back(window);
    return TRUE;
}

std::wstring Text(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[128] = {};
    GetClassNameW(window, name, 128);
    return name;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: task_bar TITLE [minimize | restore | close]\n", stderr);
        return 2;
    }
    const HWND main = FindWindowW(nullptr, argv[1]);
    if (!main) return 1;
    ProcessWindows found;
    GetWindowThreadProcessId(main, &found.process);
    EnumWindows(CollectOfProcess, reinterpret_cast<LPARAM>(&found));
    std::vector<HWND> buttons;
    for (const HWND window : found.windows) {
        if (GetsTaskBarButton(window)) buttons.push_back(window);
    }
    const HWND button = buttons.empty() ? nullptr : buttons.front();

    if (argc == 3) {
        const std::wstring command = argv[2];
        if (command == L"minimize") {
            PostMessageW(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        } else if (command == L"restore" && button) {
            PostMessageW(button, WM_SYSCOMMAND, SC_RESTORE, 0);
        } else if (command == L"close" && button) {
            PostMessageW(button, WM_SYSCOMMAND, SC_CLOSE, 0);
        } else {
            return 1;
        }
        return 0;
    }

    std::printf("buttons=%zu\n", buttons.size());
    if (button) {
        std::printf("text=%s\n", rtl::Utf8(Text(button)).c_str());
        std::printf("owns-main=%d\n", GetWindow(main, GW_OWNER) == button);
        std::printf("iconic=%d\n", IsIconic(button) ? 1 : 0);
        const HWND popup = GetLastActivePopup(button);
        std::printf("popup=%s\n", rtl::Utf8(ClassOf(popup)).c_str());
        std::printf("popup-owner=%s\n", rtl::Utf8(ClassOf(GetWindow(popup, GW_OWNER))).c_str());
    }
    std::printf("main-visible=%d\n", IsWindowVisible(main) ? 1 : 0);
    std::printf(
        "awareness=%d\n",
        static_cast<int>(GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(main))));
    return 0;
}
