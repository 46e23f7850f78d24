// The system's windows as the Windows tests and tools look for them: a
// window's class, the top-level windows of this thread, a window's children,
// and which of them the task bar gives a button.
#pragma once

#include <windows.h>

#include <cwchar>
#include <vector>

inline bool OfClass(HWND window, const wchar_t* name) {
    wchar_t found[64] = {};
    GetClassNameW(window, found, 64);
    return std::wcscmp(found, name) == 0;
}

inline BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

inline std::vector<HWND> ThreadWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

inline std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&children));
    return children;
}

// The task bar's rule, which Alt+Tab follows too: a visible window gets a
// button when it has no owner and is not a tool window, or when it asks for
// one (WS_EX_APPWINDOW).
inline bool GetsTaskBarButton(HWND window) {
    if (!IsWindowVisible(window)) return false;
    const LONG_PTR extended = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (extended & WS_EX_APPWINDOW) return true;
    return !GetWindow(window, GW_OWNER) && !(extended & WS_EX_TOOLWINDOW);
}
